/*
 * Checks the drawing of the party in its two grids, the menu background and frame, the leader's
 * facing sprite and the placing of the walker. The base fixture loads a character table and writes
 * pictures whose colour gives both character and facing, so one pixel tells which picture landed
 * where. Tests then write slot and member files, call a drawer, and read the screen or the picture
 * buffers.
 */
#include "common/party_pictures.h"

#include <gtest/gtest.h>

#include "common/character_table.h"
#include "common/pictures.h"
#include "tests/common/game_fixture.h"
#include "tests/support/error_text.h"
#include "tests/support/picture_files.h"

namespace {

using testing_support::ErrorOf;

constexpr uint8_t kBackground = 5;
constexpr uint8_t kCross = 250;

// Characters 1 to 17 give 101 to 117 here and 151 to 167 facing left, so no two pictures share a
// colour, and none has that of the background or the cross.
uint8_t RightColour(int character) {
  return static_cast<uint8_t>(100 + character);
}
uint8_t LeftColour(int character) {
  return static_cast<uint8_t>(150 + character);
}

class PartyPicturesTest : public fixture::GameFolderTest {
 protected:
  PartyPicturesTest() {
    Write("Init.DAT", fixture::CharacterTableFile());
    common::LoadCharacterTable(m);
    for (int k = 1; k <= 17; ++k) {
      const std::string n = std::to_string(k);
      Write("R" + n + ".SPR", testing_support::FigurePicture(RightColour(k)));
      Write("L" + n + ".SPR", testing_support::FigurePicture(LeftColour(k)));
      Write("R" + n + ".MSK", testing_support::FigureMask());
      Write("L" + n + ".MSK", testing_support::FigureMask());
    }
    // The cross is its diagonal.
    Write("Cross.SPR", testing_support::MemoryImage(testing_support::SpriteBlock(
                           31, 31, [](int x, int y) { return x == y ? kCross : 0; })));
    // The mask is the reverse of the sprite: 0 on the diagonal, where the cross replaces the
    // figure, and 255 elsewhere, where the figure has to stay.
    Write("Cross.MSK", testing_support::MemoryImage(testing_support::SpriteBlock(
                           31, 31, [](int x, int y) { return x == y ? 0 : 255; })));
    Screen().Clear(kBackground);
  }
  platform::Display& Screen() { return machine.Screen(); }

  // A party whose member in slot k has the given HP.
  void WriteParty(std::array<int16_t, 6> party, std::array<int16_t, 6> hp = {9, 9, 9, 9, 9, 9}) {
    // The slot number ends the member file names below, so character 3 in slot 1 has "Stem31.SAV".
    WriteSlot(1, party);
    for (int k = 0; k < 6; ++k)
      if (party[k] != 0) WriteMember("Stem" + std::to_string(party[k]) + "1.SAV", hp[k]);
  }
  // Slots count from 1, two to a row and 30 pixels apart: k = 4 gives column 1 and row 1, so (40,
  // 40).
  static std::pair<int, int> LeftGrid(int k) {
    return {10 + 30 * ((k - 1) % 2), 10 + 30 * ((k - 1) / 2)};
  }
  // The same layout 180 pixels further right: k = 3 is at (190, 40).
  static std::pair<int, int> RightGrid(int k) {
    return {190 + 30 * ((k - 1) % 2), 10 + 30 * ((k - 1) / 2)};
  }
};

TEST_F(PartyPicturesTest, DrawersStopAtTheFirstEmptySlot) {
  struct Case {
    std::array<int16_t, 6> party;
    int16_t drawn;
  };
  // The right grid lays the screen's last tile under each figure: here one of the background.
  Write("Ground.SPR", testing_support::TilePicture(kBackground));
  common::LoadPicture(m, "Ground.SPR", m.TileBuffer);
  // A member behind a gap is neither drawn nor counted: {17, 16, 15, 14, 0, 13} gives 4, and
  // character 13 stays off the screen.
  for (const Case& c : {Case{{2, 0, 0, 0, 0, 0}, 1}, Case{{2, 0, 3, 0, 0, 0}, 1},
                        Case{{1, 2, 3, 4, 5, 6}, 6}, Case{{17, 16, 15, 14, 0, 13}, 4}}) {
    WriteParty(c.party);
    for (bool right : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << c.party[0] << c.party[1] << c.party[2] << " right " << right);
      Screen().Clear(kBackground);
      // Reset before each call, so the count checked comes from this drawer and not from the pass
      // before.
      m.PartySize = 0;
      right ? common::DrawPartyRight(m) : common::DrawPartyLeft(m);
      EXPECT_EQ(m.PartySize, c.drawn);
      for (int k = 1; k <= 6; ++k) {
        const auto [x, y] = right ? RightGrid(k) : LeftGrid(k);
        // The right grid shows the left-facing pictures and the left grid the right-facing ones.
        // For slots past c.drawn this colour is not used.
        const uint8_t figure = right ? LeftColour(c.party[k - 1]) : RightColour(c.party[k - 1]);
        EXPECT_EQ(Screen().Point(x + 15, y + 15), k <= c.drawn ? figure : kBackground) << k;
        EXPECT_EQ(Screen().Point(x + 5, y + 4), kBackground) << k;  // outside the figure
      }
    }
  }
}

TEST_F(PartyPicturesTest, DeadMembersGetACrossOverTheirFigure) {
  // HP 0 already counts as dead, like a negative value; 1 is the lowest that lives.
  WriteParty({3, 8, 11, 0, 0, 0}, {1, 0, -4, 0, 0, 0});
  common::DrawPartyLeft(m);
  const struct {
    int k;
    bool dead;
  } cases[] = {{1, false}, {2, true}, {3, true}};
  for (const auto& c : cases) {
    const auto [x, y] = LeftGrid(c.k);
    const uint8_t figure = RightColour(c.k == 1 ? 3 : c.k == 2 ? 8 : 11);
    // Three pixels tell the layers apart. The centre is on the diagonal and inside the figure, (2,
    // 2) is on the diagonal but outside it, and (15, 16) is inside the figure but off the
    // diagonal, where the cross must let it show.
    EXPECT_EQ(Screen().Point(x + 15, y + 15), c.dead ? kCross : figure) << c.k;
    EXPECT_EQ(Screen().Point(x + 2, y + 2), c.dead ? kCross : kBackground) << c.k;
    EXPECT_EQ(Screen().Point(x + 15, y + 16), figure) << c.k;
  }
  EXPECT_EQ(m.LoadedMember.HP, -4);  // the last member drawn stays loaded
}

TEST_F(PartyPicturesTest, RightGridLaysTheTileUnderEachDrawnFigureOnly) {
  WriteParty({4, 5, 0, 6, 0, 0}, {30, 20, 10, 0, 0, 0});
  Write("Grass.SPR", testing_support::TilePicture(60));
  // The drawer lays whatever TileBuffer holds, so the tile has to be loaded before the call.
  common::LoadPicture(m, "Grass.SPR", m.TileBuffer);
  Screen().Clear(77);  // what the cells showed before: cursors, figures, crosses
  common::DrawPartyRight(m);
  // One pixel into the cell is outside the figure, so the tile shows through there.
  EXPECT_EQ(Screen().Point(191, 11), 60);
  EXPECT_EQ(Screen().Point(220 + 15, 10 + 15), LeftColour(5));
  EXPECT_EQ(Screen().Point(221, 11), 60);
  EXPECT_EQ(Screen().Point(191, 41), 77);  // slot 3 is empty: it and the slots after keep theirs
  EXPECT_EQ(Screen().Point(221, 41), 77);
  // Loading stopped with drawing: 20 is the HP of slot 2, while the file for slot 4 holds 0.
  EXPECT_EQ(m.LoadedMember.HP, 20);
  // The party line itself is read whole, past the gap.
  EXPECT_EQ(m.PartyLine[4], 6);
}

TEST_F(PartyPicturesTest, CharacterNumberOutsideTheTableStopsTheDrawers) {
  // Character 18 is one past the table. No member file exists yet, so the range error must come
  // before one is opened, or this would be "File not found".
  WriteSlot(1, {2, 18, 0, 0, 0, 0});
  EXPECT_EQ(ErrorOf([&] { common::DrawPartyLeft(m); }), "Subscript out of range");
  WriteParty({2, 0, 0, 0, 0, 0});
  std::filesystem::remove(folder.Path() / "Cross.MSK");
  common::DrawPartyLeft(m);  // the living need no cross
  // With HP 0 the leader needs the cross, and its removed mask now stops the drawer.
  WriteParty({2, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0});
  EXPECT_EQ(ErrorOf([&] { common::DrawPartyLeft(m); }), "File not found");
}

class MenuBackgroundTest : public PartyPicturesTest {
 protected:
  MenuBackgroundTest() {
    Write("Title.SPR", testing_support::MemoryImage(testing_support::SpriteBlock(31, 31, Tile)));
  }
  // Values run from 64 to 79 and change from pixel to pixel, so a shifted tile shows: Tile(3, 4)
  // is 64 + 11 = 75.
  static uint8_t Tile(int x, int y) { return static_cast<uint8_t>(64 + (x + 2 * y) % 16); }
};

TEST_F(MenuBackgroundTest, MenuBackgroundTilesThePlayAreaAndFramesTheLeftGrid) {
  common::TileMenuBackground(m);
  // Ten columns and six rows of tiles, 30 pixels apart. A tile is 31 pixels wide, so neighbours
  // overlap by one line.
  for (int y = 10; y <= 160; y += 30)
    for (int x = 10; x <= 280; x += 30)
      ASSERT_EQ(Screen().Point(x + 3, y + 4), Tile(3, 4)) << x << "," << y;
  for (auto [x, y] :
       {std::pair{10, 9}, {310, 9}, {310, 190}, {10, 190}, {70, 9}, {70, 100}, {40, 100}})
    EXPECT_EQ(Screen().Point(x, y), 155) << x << "," << y;
  // Column 40 is the last of one tile and the first of the next. Tile(30, 1) is 64 and Tile(0, 1)
  // is 66, so the right-hand tile must be the one on top.
  EXPECT_EQ(Screen().Point(40, 101), Tile(0, 1));
  EXPECT_EQ(Screen().Point(311, 100), kBackground);
  EXPECT_EQ(Screen().Point(100, 8), kBackground);
  // A block is a 4-byte header and then rows of 31 bytes, so this is row 4, column 3.
  EXPECT_EQ(m.FigurePicture.Block()[4 + 31 * 4 + 3], Tile(3, 4));
}

TEST_F(MenuBackgroundTest, MenuFrameIsSixTilesInAnOutline) {
  common::DrawPartyMenuFrame(m);
  for (int y : {40, 70})
    for (int x : {115, 145, 175})
      EXPECT_EQ(Screen().Point(x + 3, y + 4), Tile(3, 4)) << x << "," << y;
  // Three tiles across and two down end at 115 + 90 = 205 and 40 + 60 = 100, the far corner of the
  // outline. The pixels checked next lie just outside it.
  for (auto [x, y] : {std::pair{115, 40}, {205, 40}, {205, 100}, {115, 100}})
    EXPECT_EQ(Screen().Point(x, y), 155);
  EXPECT_EQ(Screen().Point(206, 50), kBackground);
  EXPECT_EQ(Screen().Point(114, 50), kBackground);
  EXPECT_EQ(Screen().Point(150, 101), kBackground);
  EXPECT_EQ(m.BackgroundSave.Block()[4 + 31 * 4 + 3],
            Tile(3, 4));  // the walker's background is gone
}

TEST_F(PartyPicturesTest, FacingSpriteReadsOnlyTheLeadersNumber) {
  Write("clip.brd", "1\r\n");
  // A reader that wanted the whole party line would stop here with "Input past end of file".
  Write("Game1.SAV", "9");  // only the first item is read
  m.PartyLine[1] = 0;
  common::LoadFacingSprite(m, 1);
  EXPECT_EQ(m.PartyLine[1], 9);
  EXPECT_EQ(m.WalkerPicture.Block()[4 + 31 * 15 + 15], RightColour(9));
  common::LoadFacingSprite(m, 2);
  EXPECT_EQ(m.WalkerPicture.Block()[4 + 31 * 15 + 15], LeftColour(9));
  EXPECT_EQ(m.WalkerMask.Block()[4], 255);
  Write("Game1.SAV", "3");
  common::LoadFacingSprite(m, 3);  // no such direction: nothing is loaded
  // The leader's number is read again even when the direction is not known; the picture stays that
  // of character 9.
  EXPECT_EQ(m.PartyLine[1], 3);
  EXPECT_EQ(m.WalkerPicture.Block()[4 + 31 * 15 + 15], LeftColour(9));
}

class PlaceWalkerTest : public PartyPicturesTest {
 protected:
  PlaceWalkerTest() {
    Write("Walker.SPR", testing_support::FigurePicture(222));
    Write("Walker.MSK", testing_support::FigureMask());
    common::LoadPicture(m, "Walker.SPR", m.WalkerPicture);
    common::LoadPicture(m, "Walker.MSK", m.WalkerMask);
  }
  // Stays below 200, so the ground cannot be mistaken for the figure's 222.
  static uint8_t Ground(int x, int y) { return static_cast<uint8_t>((x * 7 + y * 3) % 200); }
};

TEST_F(PlaceWalkerTest, BorderCellsAndThirtyTwoAndFortyTwoTakeTheCellsPosition) {
  struct Case {
    int16_t cell, x, y;  // where the caller had it
    int16_t placedX, placedY;
  };
  // Cells count from 0, ten to a row: cell 54 is column 4, row 5, so 10 + 120 = 130 and 10 + 150 =
  // 160. Cells 32 and 42 are not on the border but are treated as if they were. For cell 45 the
  // caller's (40, 40) is kept although the cell itself is at (160, 130).
  const Case cases[] = {{54, 100, 100, 130, 160},
                        {32, 100, 100, 70, 100},
                        {42, 100, 100, 70, 130},
                        {0, 100, 100, 10, 10},
                        {9, 100, 100, 280, 10},
                        {59, 100, 100, 280, 160},
                        {20, 100, 100, 10, 70},
                        {39, 100, 100, 280, 100},
                        // Inner cells keep the caller's position, also in the middle of a step.
                        {33, 100, 100, 100, 100},
                        {33, 113, 100, 113, 100},
                        {45, 40, 40, 40, 40},
                        // A position off the play area (a damaged file) is put on its cell.
                        {33, 300, 100, 100, 100},
                        {33, 100, 5, 100, 100},
                        {44, -20, 190, 130, 130}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << c.cell << " at " << c.x << "," << c.y);
    // Painted afresh for each case, since the figure of the case before is still on the screen.
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x) Screen().Pset(x, y, Ground(x, y));
    common::Position walker{7, c.cell, c.x, c.y};
    common::PlaceWalker(m, walker);
    EXPECT_EQ(walker, (common::Position{7, c.cell, c.placedX, c.placedY}));
    // The ground under the figure is saved before the figure is drawn over it.
    const auto saved = m.BackgroundSave.Block();
    ASSERT_EQ(saved.size(), 4u + 31 * 31);
    // The header gives the width in bits, 31 * 8 = 248, and from byte 2 the height in lines.
    EXPECT_EQ(saved[0], 248);
    EXPECT_EQ(saved[2], 31);
    EXPECT_EQ(saved[4 + 31 * 15 + 15], Ground(c.placedX + 15, c.placedY + 15));
    EXPECT_EQ(saved[4 + 31 * 30 + 30], Ground(c.placedX + 30, c.placedY + 30));
    EXPECT_EQ(Screen().Point(c.placedX + 15, c.placedY + 15), 222);
    EXPECT_EQ(Screen().Point(c.placedX + 2, c.placedY + 2), Ground(c.placedX + 2, c.placedY + 2));
  }
}

TEST_F(PlaceWalkerTest, CellOutsideTheScreenStops) {
  // The grid has cells 0 to 59, so these are the first ones beyond either end. The position is a
  // good one, which leaves the cell number as the cause of the error.
  for (int16_t cell : {-1, 60}) {
    common::Position walker{1, cell, 100, 100};
    EXPECT_EQ(ErrorOf([&] { common::PlaceWalker(m, walker); }), "Subscript out of range");
  }
}

}  // namespace
