#include "common/character_table.h"

#include <gtest/gtest.h>

#include "common/save_slot_files.h"
#include "common/text_record.h"
#include "tests/common/game_fixture.h"
#include "tests/support/error_text.h"
#include "tests/support/picture_files.h"

namespace {

using testing_support::ErrorOf;

class CharacterTableTest : public fixture::GameFolderTest {};

TEST_F(CharacterTableTest, ColumnsFillFixedWidthFieldsCutOrPadded) {
  // The table column by column, items quoted or not, spread over lines any way.
  std::string items[6][17];
  for (int k = 0; k < 17; ++k) {
    items[0][k] = "N" + std::to_string(k + 1);
    for (int f = 1; f <= 4; ++f)
      items[f][k] = "P" + std::to_string(f) + "_" + std::to_string(k + 1) + ".SPR";
    items[5][k] = "S" + std::to_string(k + 1);
  }
  items[0][0] = "Abcdefghij";     // a name of 10 letters keeps its first 8
  items[1][0] = "ABCDEFGH.SPRX";  // a picture name of 13 keeps 12
  items[5][0] = "Dwarf";          // a stem of five letters gets three blanks
  items[0][16] = "Seven L";       // a shorter name is filled up
  std::string file;
  for (int f = 0; f < 6; ++f)
    for (int k = 0; k < 17; ++k)
      file += (f % 2 ? items[f][k] : "\"" + items[f][k] + "\"") + (k % 5 == 4 ? "\r\n" : ",");
  Write("INIT.DAT", file);
  common::LoadCharacterTable(m);

  const common::CharacterRecord& first = m.CharacterTable[1];
  EXPECT_EQ(first.Name, "Abcdefgh");
  EXPECT_EQ(first.RightPicture, "ABCDEFGH.SPR");
  EXPECT_EQ(first.RightMask, "P2_1.SPR    ");
  EXPECT_EQ(first.LeftMask, "P4_1.SPR    ");
  EXPECT_EQ(first.Stem, "Dwarf   ");
  EXPECT_EQ(first.PageCount, 0);
  EXPECT_EQ(m.CharacterTable[17].Name, "Seven L ");
  EXPECT_EQ(m.CharacterTable[17].LeftPicture, "P3_17.SPR   ");
  EXPECT_EQ(m.CharacterTable[17].Stem, "S17     ");

  // The MemberFile's name drops the stem's blanks.
  WriteSlot(1, {1, 0, 0, 0, 0, 0});
  WriteMember("Dwarf1.SAV", 44);
  common::LoadMember(m, 1);
  EXPECT_EQ(m.LoadedMember.HP, 44);
}

TEST_F(CharacterTableTest, ShortOrMissingTableStopsTheProgram) {
  EXPECT_EQ(ErrorOf([&] { common::LoadCharacterTable(m); }), "File not found");
  std::string file = fixture::CharacterTableFile();
  file.resize(file.rfind(",\"Stem17\""));  // 101 items
  Write("Init.DAT", file);
  EXPECT_EQ(ErrorOf([&] { common::LoadCharacterTable(m); }), "Input past end of file");
}

class PartyLookupTest : public fixture::GameFolderTest {
 protected:
  PartyLookupTest() {
    Write("Init.DAT", fixture::CharacterTableFile());
    common::LoadCharacterTable(m);
    WriteSlot(1, {1, 4, 7, 0, 0, 0});
  }
};

TEST_F(PartyLookupTest, PartyOfThreeCountsAndNamesItsMembers) {
  m.PartySize = 9;
  common::CountParty(m);
  EXPECT_EQ(m.PartySize, 3);

  common::LoadMemberName(m, 2);
  EXPECT_EQ(m.MemberName, "Name4   ");  // the shown name keeps its blanks
  common::LoadMemberName(m, 5);
  EXPECT_EQ(m.MemberName, "Name4   ");   // an empty slot leaves the last name
  common::LoadMemberName(m, 7, "Ogre");  // a battle's enemy turn
  EXPECT_EQ(m.MemberName, "Ogre");
}

TEST_F(PartyLookupTest, CountLooksAtEverySlot) {
  WriteSlot(1, {3, 0, 5, 0, 0, 2});
  common::CountParty(m);
  EXPECT_EQ(m.PartySize, 3);
  WriteSlot(1, {0, 0, 0, 0, 0, 0});
  common::CountParty(m);
  EXPECT_EQ(m.PartySize, 0);
}

TEST_F(PartyLookupTest, EffectSpriteLoadsPictureAndMaskByTheStemAsItStands) {
  Write("Fire.SPR", testing_support::FigurePicture(40));
  Write("Fire.MSK", testing_support::FigureMask());
  m.EffectStem = "Fire";
  common::LoadEffectSprite(m);
  EXPECT_EQ(m.FigurePicture.Block()[4 + 31 * 15 + 15], 40);
  EXPECT_EQ(m.FigureMask.Block()[4], 255);
  // The stem is not trimmed: blanks make a name no game folder holds.
  m.EffectStem = "Fire    ";
  EXPECT_EQ(ErrorOf([&] { common::LoadEffectSprite(m); }), "Bad file name");
  m.EffectStem = "Ice";
  EXPECT_EQ(ErrorOf([&] { common::LoadEffectSprite(m); }), "File not found");
}

}  // namespace
