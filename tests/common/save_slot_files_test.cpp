/*
 * Checks how a saved game is spread over its files: the slot file with party and position, the
 * item file, one file per member and the ability names. The slot number in "clip.brd" picks the
 * files, so the tests write it first through WriteSlot. They then load or save through the module
 * and compare its fields, the exact text of the files, the order of the rewrites or the error
 * text.
 */
#include "common/save_slot_files.h"

#include <gtest/gtest.h>

#include "common/character_table.h"
#include "common/save_all.h"
#include "common/text_record.h"
#include "tests/common/game_fixture.h"
#include "tests/support/error_text.h"

namespace {

using testing_support::ErrorOf;

class SaveSlotFilesTest : public fixture::GameFolderTest {
 protected:
  SaveSlotFilesTest() {
    Write("Init.DAT", fixture::CharacterTableFile());
    common::LoadCharacterTable(m);
  }
  void WriteItems(int slot) {
    common::RecordWriter out;
    for (int i = 0; i <= 12; ++i) out.Str("Item " + std::to_string(i));
    out.EndLine();
    // Counts run from -1 to 11, so item i has i - 1 and a negative count is covered too.
    for (int i = 0; i <= 12; ++i) out.Int(i - 1);
    Write("Item" + std::to_string(slot) + ".SAV", out.EndLine().Text());
  }
};

TEST_F(SaveSlotFilesTest, SaveAllRewritesInTheGamesOrder) {
  struct Case {
    std::array<int16_t, 6> party;
    std::vector<std::string> rewrites;
  };
  // The lists follow one pattern: the SlotFile, the item file, then for each of the six party
  // slots the SlotFile again, with the MemberFile after it if the slot is filled. One member makes
  // 1 + 1 + 6 + 1 = 9 names, three make 11.
  const Case cases[] = {
      // One member: the SlotFile seven times, the leader's MemberFile once.
      {{2, 0, 0, 0, 0, 0},
       {"Game1.SAV", "Item1.SAV", "Game1.SAV", "Stem21.SAV", "Game1.SAV", "Game1.SAV", "Game1.SAV",
        "Game1.SAV", "Game1.SAV"}},
      {{2, 9, 17, 0, 0, 0},
       {"Game1.SAV", "Item1.SAV", "Game1.SAV", "Stem21.SAV", "Game1.SAV", "Stem91.SAV", "Game1.SAV",
        "Stem171.SAV", "Game1.SAV", "Game1.SAV", "Game1.SAV"}},
  };
  for (const Case& c : cases) {
    WriteSlot(1, c.party);
    WriteItems(1);
    for (int16_t character : c.party)
      if (character != 0) WriteMember("Stem" + std::to_string(character) + "1.SAV", 40);
    common::LoadItems(m);
    // Opened after the files are set up, so it holds just the renames made by SaveAll.
    fixture::RewriteLog log(folder.Path());
    // Differs from the position WriteSlot put in the file, so the check below shows which one was
    // saved.
    m.WorldPosition = {7, 33, 100, 100};
    common::SaveAll(m);
    EXPECT_EQ(log.Take(), c.rewrites);
    // Every file keeps what it held, and the SlotFile has the position in memory.
    common::RecordWriter slot;
    for (int16_t character : c.party) slot.Int(character);
    EXPECT_EQ(Read("Game1.SAV"), slot.EndLine().Text() + "7,33,100,100\r\n");
  }
}

TEST_F(SaveSlotFilesTest, SlotFileIsTwoLinesAndReadsBackEqual) {
  WriteSlot(1, {1, 2, 3, 0, 0, 0});
  m.PartyLine.Fill(0);
  m.PartyLine[1] = 3, m.PartyLine[2] = 14;
  m.WorldPosition = {238, 59, 280, -160};
  // Both lines come from memory: the 1, 2, 3 in the file are replaced, and -160 is written as it
  // stands.
  common::SaveGame(m);
  EXPECT_EQ(Read("Game1.SAV"), "3,14,0,0,0,0\r\n238,59,280,-160\r\n");
  // Other values in memory, so the checks cannot pass on what was left from before the save.
  m.PartyLine.Fill(5);
  m.WorldPosition = {};
  common::LoadGame(m);
  EXPECT_EQ(m.PartyLine[1], 3);
  EXPECT_EQ(m.PartyLine[2], 14);
  EXPECT_EQ(m.PartyLine[6], 0);
  EXPECT_EQ(m.WorldPosition, (common::Position{238, 59, 280, -160}));
}

TEST_F(SaveSlotFilesTest, SlotFileReadsTheSameHoweverItsItemsAreSpread) {
  Write("clip.brd", "1\r\n");
  // Commas, line ends, a lone line feed and blanks around a number separate the same ten items,
  // and the last item needs no line end.
  for (std::string_view text :
       {"4,5,6,0,0,0,12,33,100,70\r\n", "4\r\n5\r\n6\r\n0,0\r\n0,12\r\n33,100\n70",
        " 4 , 5,6,0,0,0\r\n12, 33,100,70"}) {
    SCOPED_TRACE(text);
    Write("Game1.SAV", text);
    common::LoadGame(m);
    EXPECT_EQ(m.PartyLine[3], 6);
    EXPECT_EQ(m.WorldPosition, (common::Position{12, 33, 100, 70}));
  }
}

TEST_F(SaveSlotFilesTest, MemberRecordRoundTripKeepsSignsWideNumbersAndCommas) {
  WriteSlot(1, {5, 0, 0, 0, 0, 0});
  WriteMember("Stem51.SAV", 1);
  // 100000 and 2147483647 do not fit in 16 bits, and the comma in the name would split it in two
  // without the quotes.
  m.LoadedMember = {-3,      60,     0,  10,  7,          8, 9, 6, "Sword, Long",
                    "Plate", 100000, 12, -25, 2147483647, 11};
  common::SaveMember(m, 1);
  EXPECT_EQ(Read("Stem51.SAV"),
            "-3,60,0,10,7,8,9,6,\"Sword, Long\",\"Plate\",100000,12,-25,2147483647,11\r\n");
  const common::MemberRecord saved = m.LoadedMember;
  m.LoadedMember = {};
  common::LoadMember(m, 1);
  EXPECT_EQ(m.LoadedMember, saved);
}

TEST_F(SaveSlotFilesTest, EmptyPartySlotKeepsTheRecordAndRewritesOnlyTheSlotFile) {
  WriteSlot(1, {5, 6, 0, 0, 0, 0}, {3, 54, 130, 160});
  WriteMember("Stem51.SAV", 33);
  common::LoadMember(m, 1);
  const common::MemberRecord leader = m.LoadedMember;
  // Slot 3 is empty, so the load returns without an error and leaves the leader's record in place.
  common::LoadMember(m, 3);
  EXPECT_EQ(m.LoadedMember, leader);

  // Line 1 is written as read from the file, not from memory; line 2 from memory.
  m.PartyLine[1] = 0;
  m.WorldPosition = {4, 32, 70, 100};
  fixture::RewriteLog log(folder.Path());
  common::SaveMember(m, 3);
  EXPECT_EQ(log.Take(), std::vector<std::string>{"Game1.SAV"});
  EXPECT_EQ(Read("Game1.SAV"), "5,6,0,0,0,0\r\n4,32,70,100\r\n");
  // Saving read the party line from the file into memory, which undid the 0 set above.
  EXPECT_EQ(m.PartyLine[1], 5);
}

TEST_F(SaveSlotFilesTest, ItemFileIsNamesThenCounts) {
  WriteSlot(1, {1, 0, 0, 0, 0, 0});
  WriteItems(1);
  common::LoadItems(m);
  EXPECT_EQ(m.Items.Names[12], "Item 12");
  EXPECT_EQ(m.Items.Counts[0], -1);
  // Changes a single count, so the rest of the file shows that names and counts come back as they
  // were read.
  m.Items.Counts[12] = 100;
  common::SaveItems(m);
  EXPECT_EQ(
      Read("Item1.SAV"),
      "\"Item 0\",\"Item 1\",\"Item 2\",\"Item 3\",\"Item 4\",\"Item 5\",\"Item 6\",\"Item 7\","
      "\"Item 8\",\"Item 9\",\"Item 10\",\"Item 11\",\"Item 12\"\r\n"
      "-1,0,1,2,3,4,5,6,7,8,9,10,100\r\n");
}

TEST_F(SaveSlotFilesTest, EveryFileNameEndsWithTheSlotInClipBrd) {
  WriteSlot(1, {1, 0, 0, 0, 0, 0});
  // The last WriteSlot decides the slot in use, so the order of these two calls matters.
  WriteSlot(2, {2, 0, 0, 0, 0, 0});  // clip.brd now names slot 2
  WriteMember("Stem22.SAV", 12);
  WriteItems(2);
  const std::string slotOne = Read("Game1.SAV");
  EXPECT_EQ(common::ReadSlotNumber(m), 2);
  EXPECT_EQ(common::SlotFileName(m), "Game2.SAV");
  fixture::RewriteLog log(folder.Path());
  common::LoadItems(m);
  common::SaveItems(m);
  common::LoadMember(m, 1);
  common::SaveMember(m, 1);
  EXPECT_EQ(m.LoadedMember.HP, 12);
  // The loads rename nothing, and SaveMember rewrites the SlotFile before the MemberFile.
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"Item2.SAV", "Game2.SAV", "Stem22.SAV"}));
  EXPECT_EQ(Read("Game1.SAV"), slotOne);
}

TEST_F(SaveSlotFilesTest, AbilityNamesComeFromTheCharactersFixedStem) {
  EXPECT_EQ(common::AbilityFileStem(1), "GuardA");
  EXPECT_EQ(common::AbilityFileStem(12), "ElfA");
  EXPECT_EQ(common::AbilityFileStem(17), "GoblinA");
  WriteSlot(3, {1, 2, 0, 0, 0, 0});
  // Found although its case differs from that of the stems, and Bolt reads the same without
  // quotes.
  Write("ELKA3.sav", "\"Heal\",\"Fire Ball\",\"\",Bolt,\"\",\"\"\r\n");
  common::LoadAbilityNames(m, 2);
  EXPECT_EQ(m.AbilityNames[1], "Heal");
  EXPECT_EQ(m.AbilityNames[2], "Fire Ball");
  EXPECT_EQ(m.AbilityNames[4], "Bolt");
  EXPECT_EQ(m.AbilityNames[6], "");
}

TEST_F(SaveSlotFilesTest, MissingShortOrOutOfRangeDataStopsTheProgram) {
  struct Case {
    std::string_view slotFile;
    std::string error;
  };
  WriteMember("Stem11.SAV", 5);
  // In turn: nine items where ten are needed, a character one past the table's 17, and a negative
  // number behind a gap, which shows that slots after an empty one are checked too.
  const Case cases[] = {{"1,0,0,0,0,0\r\n1,2,3\r\n", "Input past end of file"},
                        {"18,0,0,0,0,0\r\n1,2,3,4\r\n", "Subscript out of range"},
                        {"1,0,0,-1,0,0\r\n1,2,3,4\r\n", "Subscript out of range"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slotFile);
    // Needed for "clip.brd"; the SlotFile it writes is replaced on the next line.
    WriteSlot(1, {});
    Write("Game1.SAV", c.slotFile);
    EXPECT_EQ(ErrorOf([&] { common::LoadGame(m); }), c.error);
  }
  WriteSlot(1, {1, 3, 0, 0, 0, 0});
  EXPECT_EQ(ErrorOf([&] { common::LoadMember(m, 2); }), "File not found");  // no Stem31.SAV
  EXPECT_EQ(ErrorOf([&] { common::LoadItems(m); }), "File not found");
  // Slot 3 is empty. LoadMember lets that pass, but ability names need a real character.
  EXPECT_EQ(ErrorOf([&] { common::LoadAbilityNames(m, 3); }), "Subscript out of range");
  std::filesystem::remove(folder.Path() / "clip.brd");
  // Without "clip.brd" there is no slot number, so saving fails as well as loading.
  EXPECT_EQ(ErrorOf([&] { common::SaveGame(m); }), "File not found");
}

}  // namespace
