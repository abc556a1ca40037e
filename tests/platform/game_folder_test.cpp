/*
 * Exercises a game folder object against real temporary directories, checking both what it returns
 * and what is left on disk. Each test fills a folder directly, calls the object under some
 * spelling of a name, then lists or reads the folder again without going through the object. Names
 * pass two gates in order: the spelling must be a plain DOS name, then it is looked up without
 * regard to case, and whatever is found must be a regular file inside the folder. Rewrites go
 * through a temporary file and a rename, so several tests stop one partway and check what remains.
 */
#include "platform/game_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/error_text.h"
#include "tests/support/temp_game_folder.h"

namespace {

using platform::GameFolder;
using testing_support::ErrorOf;
using testing_support::TempGameFolder;
using Names = std::vector<std::string>;

TEST(GameFolder, NamesAreMatchedWithoutRegardToCase) {
  TempGameFolder folder;
  folder.Write("ElkA1.SAV", "old");
  GameFolder files(folder.Path());
  // The answer is the spelling on disk, not the one asked for, in an optional that is empty when
  // nothing matches.
  EXPECT_EQ(files.Resolve("elka1.sav"), "ElkA1.SAV");
  EXPECT_EQ(files.Resolve("ELKA1.Sav"), "ElkA1.SAV");
  EXPECT_EQ(files.Read("Elka1.sav"), "old");
  EXPECT_FALSE(files.Resolve("Elka2.SAV").has_value());
  // The extension is part of the name, so ElkA1 does not find ElkA1.SAV.
  EXPECT_FALSE(files.Exists("ElkA1"));
}

TEST(GameFolder, EverySpellingMeansTheFirstEntryInByteOrder) {
  // Two programs that spell one file differently must meet the same file, reading and writing.
  TempGameFolder folder;
  // The files are written in reverse byte order, so taking the entry created first would give the
  // wrong one. Capitals sort before small letters in ASCII, which makes the order GAME1.SAV,
  // Game1.Sav, game1.sav.
  folder.Write("game1.sav", "c");
  folder.Write("Game1.Sav", "b");
  folder.Write("GAME1.SAV", "a");
  GameFolder files(folder.Path());
  for (const char* asked : {"game1.sav", "Game1.Sav", "GAME1.SAV", "gAME1.sAV"}) {
    SCOPED_TRACE(asked);
    EXPECT_EQ(files.Resolve(asked), "GAME1.SAV");
    EXPECT_EQ(files.Read(asked), "a");
  }
  // An entry spelled exactly like this exists, yet the write goes to GAME1.SAV: an exact match has
  // no priority over byte order.
  files.Rewrite("game1.sav", "new");
  EXPECT_EQ(folder.ReadBack("GAME1.SAV"), "new");
  EXPECT_EQ(folder.ReadBack("game1.sav"), "c");
  EXPECT_EQ(folder.ReadBack("Game1.Sav"), "b");
  EXPECT_EQ(folder.Names(), (Names{"GAME1.SAV", "Game1.Sav", "game1.sav"}));
}

// Every call on the name stops with the error that says the name is no file of the game.
void ExpectNoCallReaches(GameFolder& files, const char* name) {
  // Exists answers false instead of stopping, even where the folder has an entry of that name. The
  // calls after it stop with the error.
  EXPECT_FALSE(files.Exists(name));
  EXPECT_EQ(ErrorOf([&] { files.Read(name); }), "Path/File access error");
  EXPECT_EQ(ErrorOf([&] { files.Rewrite(name, "x"); }), "Path/File access error");
  EXPECT_EQ(ErrorOf([&] { files.Append(name, "x"); }), "Path/File access error");
  EXPECT_EQ(ErrorOf([&] { files.Delete(name); }), "Path/File access error");
  EXPECT_EQ(ErrorOf([&] { files.PathOf(name); }), "Path/File access error");
}

TEST(GameFolder, ADirectoryOrOtherNonFileIsAPathFileAccessError) {
  // Not "Disk full" (no space is missing) and not "File not found" (the name is taken).
  TempGameFolder folder;
  std::filesystem::create_directory(folder.Path() / "Game1.SAV");
  // A FIFO is a non-file that is no directory either. A plain blocking open of one for reading
  // waits until a writer comes, so a lookup that opened first and checked the type afterwards
  // could hang here.
  ASSERT_EQ(::mkfifo((folder.Path() / "Town.DAT").c_str(), 0644), 0);
  // A directory first in byte order hides a file spelled otherwise: every program sees the same.
  std::filesystem::create_directory(folder.Path() / "ITEM1.SAV");
  // ITEM1.SAV sorts before Item1.SAV because T is 0x54 and t is 0x74. The lookup settles on the
  // directory and does not fall back to the regular file behind it.
  folder.Write("Item1.SAV", "x");
  GameFolder files(folder.Path());
  for (const char* name : {"GAME1.SAV", "town.dat", "item1.sav"}) {
    SCOPED_TRACE(name);
    ExpectNoCallReaches(files, name);
  }
  // The refused rewrites, appends and deletes have neither added nor removed an entry.
  EXPECT_EQ(folder.Names(), (Names{"Game1.SAV", "ITEM1.SAV", "Item1.SAV", "Town.DAT"}));
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "Game1.SAV"));
}

TEST(GameFolder, LinksThatLeadOutOfTheFolderAreRefused) {
  TempGameFolder folder, outside;
  outside.Write("secret.pal", "outside");
  const auto out = outside.Path() / "secret.pal";
  // Each pair is a link's name and its target. The relative target reaches the file only when both
  // temporary folders have the same parent directory.
  const std::pair<const char*, std::filesystem::path> links[] = {
      {"Game.Pal", out},                                                         // absolute
      {"Boat.Spr", "../" + outside.Path().filename().string() + "/secret.pal"},  // relative
      {"Game1.SAV", outside.Path() / "missing.sav"},  // to nothing, outside
      {"Hop.Spr", "Game.Pal"},                        // inside, then out
      {"Root.Spr", "/"}};
  for (const auto& [name, target] : links)
    std::filesystem::create_symlink(target, folder.Path() / name);
  GameFolder files(folder.Path());
  for (const auto& [name, target] : links) {
    SCOPED_TRACE(name);
    ExpectNoCallReaches(files, name);
    // Delete and Rewrite are refused before they touch the link itself, so it is neither removed
    // nor replaced.
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path() / name));
  }
  // The link to missing.sav would let a plain create make that file outside; the single name here
  // shows that Rewrite and Append did not.
  EXPECT_EQ(outside.Names(), Names{"secret.pal"});
  EXPECT_EQ(outside.ReadBack("secret.pal"), "outside");
}

TEST(GameFolder, LinksThatStayInsideTheFolderAreFollowed) {
  TempGameFolder folder;
  folder.Write("Grass.SPR", "grass");
  std::filesystem::create_directory(folder.Path() / "art");
  folder.Write("art/sea.spr", "sea");
  // This target is relative to the link's own folder, the next one is absolute and passes through
  // a subfolder. Both count as inside because of where they end, not how they are written.
  std::filesystem::create_symlink("Grass.SPR", folder.Path() / "Meadow.SPR");
  std::filesystem::create_symlink(folder.Path() / "art" / "sea.spr", folder.Path() / "Ocean.SPR");
  std::filesystem::create_symlink("art/none.spr", folder.Path() / "Lost.SPR");
  GameFolder files(folder.Path());
  EXPECT_EQ(files.Read("meadow.spr"), "grass");
  EXPECT_EQ(files.Read("OCEAN.SPR"), "sea");
  // A dangling link whose target lies inside counts as a missing file; one whose target lies
  // outside gives the path error instead.
  EXPECT_EQ(ErrorOf([&] { files.Read("Lost.SPR"); }), "File not found");
  // A rewrite puts the new file in the link's place and leaves what it led to alone.
  files.Rewrite("Meadow.SPR", "new");
  EXPECT_EQ(files.Read("Meadow.SPR"), "new");
  EXPECT_EQ(folder.ReadBack("Grass.SPR"), "grass");
}

TEST(GameFolder, NamesThatAreNotPlainDosNamesAreRefused) {
  TempGameFolder folder;
  folder.Write("x", "");
  GameFolder files(folder.Path());
  // Lengths stop at 8 characters before the dot and 3 after: NINECHARS has nine and BCDE four. A
  // dot needs something on both sides and may occur once, and control characters such as tab and
  // 0x7f are refused too.
  const char* refused[] = {
      "",      ".",         "..",        "../x",    "a/b",           "a\\b",   "C:GAME1.SAV",
      "*.SAV", "GAME?.SAV", "a b",       ".hidden", "NINECHARS.DAT", "A.BCDE", "A.",
      "A.B.C", "a\"b",      "a,b",       "a;b",     "a+b",           "a[1]",   "a|b",
      "a<b",   "a=b",       "tab\tname", "\x7f"};
  for (const char* name : refused) {
    EXPECT_FALSE(platform::IsPlainDosName(name)) << name;
    // The spelling is checked before the lookup, otherwise a name that is not in the folder would
    // give "File not found" here.
    EXPECT_EQ(ErrorOf([&] { files.Read(name); }), "Bad file name") << name;
    EXPECT_EQ(ErrorOf([&] { files.Rewrite(name, "x"); }), "Bad file name") << name;
    EXPECT_EQ(ErrorOf([&] { files.Delete(name); }), "Bad file name") << name;
  }
  // None of the refused rewrites created a file.
  EXPECT_EQ(folder.Names(), Names{"x"});
  // Letters, digits and every other character a DOS name may hold.
  for (const char* name :
       {"GAME", "Zorv.GAM", "CUTSCENE.DAT", "a", "A.B", "_{}~!#%&.(@)", "$'-^`.~{}"})
    EXPECT_TRUE(platform::IsPlainDosName(name)) << name;
}

TEST(GameFolder, ReadingOrDeletingAMissingFileIsFileNotFound) {
  TempGameFolder folder;
  GameFolder files(folder.Path());
  EXPECT_EQ(ErrorOf([&] { files.Read("Game1.SAV"); }), "File not found");
  // Deleting a file that is not there is an error, not a silent success, and PathOf likewise gives
  // no path for a file yet to be created.
  EXPECT_EQ(ErrorOf([&] { files.Delete("Game1.SAV"); }), "File not found");
  EXPECT_EQ(ErrorOf([&] { files.PathOf("Zorv.GAM"); }), "File not found");
}

TEST(GameFolder, RewriteReplacesTheFileUnderItsExistingSpelling) {
  TempGameFolder folder;
  folder.Write("ElkA1.SAV", "old content that is longer");
  GameFolder files(folder.Path());
  files.Rewrite("Elka1.Sav", "new");
  EXPECT_EQ(folder.Names(), Names{"ElkA1.SAV"});  // no second file differing only in case
  EXPECT_EQ(folder.ReadBack("ElkA1.SAV"), "new");
}

TEST(GameFolder, RewriteOfAMissingFileCreatesItAsSpelled) {
  TempGameFolder folder;
  GameFolder files(folder.Path());
  files.Rewrite("CutScene.Dat", "\"Daithen3\",1\r\n");
  EXPECT_EQ(folder.Names(), Names{"CutScene.Dat"});
  // The spelling given at creation becomes the one on disk, and later calls find it in other
  // cases.
  EXPECT_EQ(files.Read("CUTSCENE.DAT"), "\"Daithen3\",1\r\n");
}

TEST(GameFolder, ARewriteThatFailsMidwayLeavesTheOldFileAndStopsWithDiskFull) {
  TempGameFolder folder;
  folder.Write("Game1.SAV", "1,2,0,0,0,0\r\n");
  GameFolder files(folder.Path());
  // The new content is 13 bytes long, so 0 fails at its very start and 5 partway through. The
  // failure is used up by one rewrite and has to be set again on each pass.
  for (size_t after : {size_t{0}, size_t{5}}) {
    files.FailNextRewriteAfter(after);
    EXPECT_EQ(ErrorOf([&] { files.Rewrite("game1.sav", "3,4,5,6,7,8\r\n"); }), "Disk full");
    EXPECT_EQ(folder.ReadBack("Game1.SAV"), "1,2,0,0,0,0\r\n");
    EXPECT_EQ(folder.Names(), Names{"Game1.SAV"});  // no temporary file left behind
  }
  // Only the next rewrite fails; a new file that fails is never created.
  files.FailNextRewriteAfter(1);
  EXPECT_EQ(ErrorOf([&] { files.Rewrite("Item1.SAV", "abc"); }), "Disk full");
  EXPECT_EQ(folder.Names(), Names{"Game1.SAV"});
  // Nothing is reset after the failed rewrite; the same object simply works again.
  files.Rewrite("game1.sav", "ok");
  EXPECT_EQ(folder.ReadBack("Game1.SAV"), "ok");
}

TEST(GameFolder, AStopBeforeTheRenameLeavesTheOldFileAndAStartRemovesWhatWasLeft) {
  TempGameFolder folder;
  folder.Write("Game1.SAV", "old");
  GameFolder files(folder.Path());
  // A type of its own, unrelated to std::exception, so that EXPECT_THROW cannot take an error of
  // the folder for this stop.
  struct Stop {};
  // The hook is given the spelling on disk, Game1.SAV, although the rewrite asks for GAME1.SAV.
  // Comparing with the asked spelling would never stop the rewrite.
  files.BeforeEachRename([](std::string_view name) {
    if (name == "Game1.SAV") throw Stop{};
  });
  EXPECT_THROW(files.Rewrite("GAME1.SAV", "new"), Stop);
  EXPECT_EQ(folder.ReadBack("Game1.SAV"), "old");
  EXPECT_EQ(folder.Names().size(), 2u);  // the temporary file stays, as after a kill
  // This removes a temporary file made by the very process that calls it, so it belongs at a
  // start, before any rewrite is under way.
  files.RemoveStaleRewrites();
  EXPECT_EQ(folder.Names(), Names{"Game1.SAV"});
}

TEST(GameFolder, OnlyTheTemporaryFilesOfRewritesThatStoppedAreRemoved) {
  TempGameFolder folder;
  // A child that exits at once and is then waited for yields the id of a process that has ended.
  // Without the wait it would remain a zombie, whose id still counts as existing.
  const pid_t ended = ::fork();
  // _exit leaves without running the exit handlers or flushing the output buffers copied from the
  // test process.
  if (ended == 0) ::_exit(0);
  ASSERT_GT(ended, 0);
  ::waitpid(ended, nullptr, 0);
  auto temporary = [](pid_t process, int n) {
    return ".rewrite-" + std::to_string(process) + "-" + std::to_string(n) + ".tmp";
  };
  const std::string own = temporary(::getpid(), 0), gone = temporary(ended, 7);
  const std::string running = temporary(1, 0);  // a process that is still there
  // Besides the well-formed names there is one with a letter for the process id and one with no
  // second number. Both must stay, since they do not fit the pattern.
  for (const std::string& name : {own, gone, running, std::string(".rewrite-x-0.tmp"),
                                  std::string(".rewrite-12.tmp"), std::string("GAME1.SAV")})
    folder.Write(name, "x");
  // The directory and the link carry the name of an ended process's temporary file, but only
  // regular files are removed.
  std::filesystem::create_directory(folder.Path() / temporary(ended, 8));
  std::filesystem::create_symlink("GAME1.SAV", folder.Path() / temporary(ended, 9));
  GameFolder(folder.Path()).RemoveStaleRewrites();
  Names kept{
      running,    ".rewrite-12.tmp", temporary(ended, 8), temporary(ended, 9), ".rewrite-x-0.tmp",
      "GAME1.SAV"};
  // The digits of the process id decide where its names fall among the others, so the expected
  // list is sorted at run time.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(folder.Names(), kept);
}

TEST(GameFolder, AnOpenFileKeepsTheContentItWasOpenedWith) {
  // What a reader sees is the old file or the new one, never a mixture.
  TempGameFolder folder;
  folder.Write("clip.brd", "1\r\n");
  GameFolder files(folder.Path());
  // The reader holds the old file open. A rewrite renames a new file over the name and does not
  // write into the old one, so the reader's content stays whole.
  platform::FileReader old = files.Open("CLIP.BRD");
  files.Rewrite("clip.brd", "2\r\n");
  EXPECT_EQ(old.ReadRest(), "1\r\n");
  EXPECT_EQ(files.Open("clip.brd").ReadRest(), "2\r\n");
}

TEST(GameFolder, AppendCreatesAMissingFileAndAddsToItsEnd) {
  TempGameFolder folder;
  GameFolder files(folder.Path());
  files.Append("TownName.Dat", "\"Fasdar\"");
  // The other spelling reaches the same file, and the text is joined on directly: Append adds no
  // separator or line end of its own.
  files.Append("TOWNNAME.DAT", ",\"Daithen\"\r\n");
  EXPECT_EQ(folder.Names(), Names{"TownName.Dat"});
  EXPECT_EQ(folder.ReadBack("TownName.Dat"), "\"Fasdar\",\"Daithen\"\r\n");
}

TEST(GameFolder, DeleteRemovesTheFileWhateverItsSpelling) {
  TempGameFolder folder;
  folder.Write("Item1.SAV", "x");
  folder.Write("Item2.SAV", "y");
  GameFolder files(folder.Path());
  files.Delete("ITEM1.sav");
  EXPECT_EQ(folder.Names(), Names{"Item2.SAV"});
  // PathOf joins the folder with the spelling on disk, not with the one asked for.
  EXPECT_EQ(files.PathOf("item2.sav"), folder.Path() / "Item2.SAV");
}

}  // namespace
