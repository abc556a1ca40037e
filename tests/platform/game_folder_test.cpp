#include "platform/game_folder.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(files.Resolve("elka1.sav"), "ElkA1.SAV");
  EXPECT_EQ(files.Resolve("ELKA1.Sav"), "ElkA1.SAV");
  EXPECT_EQ(files.Read("Elka1.sav"), "old");
  EXPECT_FALSE(files.Resolve("Elka2.SAV").has_value());
  EXPECT_FALSE(files.Exists("ElkA1"));
}

TEST(GameFolder, TheExactSpellingComesFirstThenTheFirstInSortedOrder) {
  TempGameFolder folder;
  folder.Write("game1.sav", "c");
  folder.Write("GAME1.SAV", "a");
  folder.Write("Game1.Sav", "b");
  GameFolder files(folder.Path());
  EXPECT_EQ(files.Resolve("game1.sav"), "game1.sav");
  EXPECT_EQ(files.Resolve("Game1.Sav"), "Game1.Sav");
  EXPECT_EQ(files.Resolve("gAME1.sAV"), "GAME1.SAV");
}

TEST(GameFolder, OnlyPlainFilesAreFound) {
  TempGameFolder folder;
  std::filesystem::create_directory(folder.Path() / "SAVES");
  GameFolder files(folder.Path());
  EXPECT_FALSE(files.Exists("saves"));
  EXPECT_EQ(ErrorOf([&] { files.Read("SAVES"); }), "File not found");
}

TEST(GameFolder, NamesThatAreNotPlainDosNamesAreRefused) {
  TempGameFolder folder;
  folder.Write("x", "");
  GameFolder files(folder.Path());
  const char* refused[] = {
      "",      ".",         "..",        "../x",    "a/b",           "a\\b",   "C:GAME1.SAV",
      "*.SAV", "GAME?.SAV", "a b",       ".hidden", "NINECHARS.DAT", "A.BCDE", "A.",
      "A.B.C", "a\"b",      "a,b",       "a;b",     "a+b",           "a[1]",   "a|b",
      "a<b",   "a=b",       "tab\tname", "\x7f"};
  for (const char* name : refused) {
    EXPECT_FALSE(platform::IsPlainDosName(name)) << name;
    EXPECT_EQ(ErrorOf([&] { files.Read(name); }), "Bad file name") << name;
    EXPECT_EQ(ErrorOf([&] { files.Rewrite(name, "x"); }), "Bad file name") << name;
    EXPECT_EQ(ErrorOf([&] { files.Delete(name); }), "Bad file name") << name;
  }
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
  EXPECT_EQ(files.Read("CUTSCENE.DAT"), "\"Daithen3\",1\r\n");
}

TEST(GameFolder, ARewriteThatFailsMidwayLeavesTheOldFileAndStopsWithDiskFull) {
  TempGameFolder folder;
  folder.Write("Game1.SAV", "1,2,0,0,0,0\r\n");
  GameFolder files(folder.Path());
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
  files.Rewrite("game1.sav", "ok");
  EXPECT_EQ(folder.ReadBack("Game1.SAV"), "ok");
}

TEST(GameFolder, AppendCreatesAMissingFileAndAddsToItsEnd) {
  TempGameFolder folder;
  GameFolder files(folder.Path());
  files.Append("TownName.Dat", "\"Fasdar\"");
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
  EXPECT_EQ(files.PathOf("item2.sav"), folder.Path() / "Item2.SAV");
}

}  // namespace
