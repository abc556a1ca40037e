/*
 * Walks the party's leader around Testburg with key scripts, on a map of ten columns and six rows
 * where the walker starts on cell 54. Up and Down change the cell by 10, Left and Right by 1, and
 * a finished walk costs 30 retrace waits, so the wait count tells how many cells were really
 * walked. The tests lay special codes near the start, mostly on cell 44, and look at the state and
 * at the colour of single cells.
 */
#include "town/walk_town.h"

#include <gtest/gtest.h>

#include "tests/town/town_fixture.h"

namespace town_test {
namespace {

using place_test::kFrontColour;
using place_test::kLeftColour;
using place_test::kRightColour;
using place_test::TileColour;

TEST_F(TownTest, EveryBorderCellLeavesTheTownInItsOwnDirectionAtOnce) {
  struct Case {
    const char* keys;
    int moves;  // the cells walked before the step off the map
  };
  // Five Ups and four Lefts go from 54 by way of 4 to 0 in 9 moves; the tenth key steps off the
  // map.
  const Case cases[] = {
      {"down", 0},
      {"up up up up up left left left left up", 9},                // cell 0
      {"up up up up up left left left left left", 9},              // cell 0
      {"up up up up up right right right right right up", 10},     // cell 9
      {"up up up up up right right right right right right", 10},  // cell 9
      {"right right right right right down", 5},                   // cell 59
      {"right right right right right right", 5},                  // cell 59
      {"left left left left down", 4},                             // cell 50
      {"left left left left left", 4},                             // cell 50
  };
  const std::string slot = Read("Game1.SAV"), leader = Read("Stem11.SAV");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(RunAsTownProgram(c.keys), 0);
    EXPECT_EQ(Backend().ProgramsStarted(), (std::vector<std::string>{"Town.GAM", "Zorv.GAM"}));
    // The step off the map adds no wait to those of the moves before it.
    EXPECT_EQ(Backend().RetraceWaits(), 30 * c.moves);
    // The last key is the one that leaves; an earlier exit would leave keys over.
    EXPECT_TRUE(Backend().ScriptUsedUp());
    // Nothing is written on the way out: the slot still holds the town's entrance.
    EXPECT_EQ(Read("Game1.SAV"), slot);
    EXPECT_EQ(Read("Stem11.SAV"), leader);
  }
}

TEST_F(TownTest, CodesAbove47And28To35AreRefusedWithoutADrawOrAPause) {
  // 28, 35 and 48 are the edges of the refused ranges; 27, 36 and 47 in the second list are their
  // accepted neighbours.
  for (int16_t code : {28, 31, 35, 48, 50, 51, 52, 60, 69}) {
    SCOPED_TRACE(code);
    WriteTown(ScreenOf(1, {{44, code}}));
    town::Town& t = RunUntilKeysEnd("up");
    EXPECT_EQ(t.Walker.cell, 54);
    EXPECT_EQ(Backend().RetraceWaits(), 0);
    EXPECT_TRUE(Backend().Waits().empty());
    EXPECT_EQ(CellColour(44), TileColour(code));
  }
  for (int16_t code : {1, 2, 10, 22, 27, 36, 39, 40, 41, 43, 46, 47}) {
    SCOPED_TRACE(code);
    WriteTown(ScreenOf(1, {{44, code}}));
    town::Town& t = RunUntilKeysEnd("up");
    EXPECT_EQ(t.Walker.cell, 44);
    // One cell is 30 pixels high, so y goes from 160 to 130 in the 30 waits.
    EXPECT_EQ(t.Walker.y, 130);
    EXPECT_EQ(Backend().RetraceWaits(), 30);
    ASSERT_EQ(Backend().Waits().size(), 1u);
    EXPECT_NEAR(Backend().Waits()[0], 50 * 54.9254 / 54, 0.01);
    EXPECT_EQ(t.CurrentMapFile, "Testburg.MAP");
  }
}

TEST_F(TownTest, ABuildingOpensOnceTheWalkOntoItIsDone) {
  struct Case {
    int16_t code;
    std::string_view interior, speechKind, storeKind;
  };
  const Case cases[] = {
      {9, "GHosp.Map", "Hospital", ""},      {21, "SChurch.Map", "Church", ""},
      {13, "DIStore.Map", "Store", "Items"}, {7, "GWStore.Map", "Store", "Weapon"},
      {16, "SHouse.Map", "Talk", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    WriteTown(ScreenOf(1, {{44, c.code}}));
    // Code 46 on cell 0 differs from the town's 1 there, so the last check proves that the
    // interior was drawn.
    WriteMap(c.interior, ScreenOf(41, {{0, 46}}));
    town::Town& t = RunUntilKeysEnd("up");
    EXPECT_EQ(Backend().RetraceWaits(), 30);
    EXPECT_EQ(t.CurrentMapFile, c.interior);
    EXPECT_EQ(t.SpeechKind, c.speechKind);
    EXPECT_EQ(t.StoreKind, c.storeKind);
    // The walk ended on 44 in the town, but inside the building the walker stands on cell 54 of
    // the interior.
    EXPECT_EQ(t.Walker.cell, 54);
    EXPECT_EQ(CellColour(0), TileColour(46));
  }
}

TEST_F(TownTest, LeavingABuildingPutsTheWalkerOnItAndAnotherBuildingOpensFromThere) {
  WriteTown(ScreenOf(1, {{44, 9}, {34, 3}}));
  WriteMap("GHosp.Map", ScreenOf(41));
  WriteMap("GHouse.Map", ScreenOf(41, {{0, 46}}));
  // The first Up walks onto the hospital and opens it, Down leaves from the interior's cell 54,
  // and the second Up goes from 44 to the house on 34.
  town::Town& t = RunUntilKeysEnd("up down up");
  EXPECT_EQ(t.CurrentMapFile, "GHouse.Map");
  EXPECT_EQ(t.SpeechKind, "Talk");
  // Two walks of 30 waits each: leaving the building adds none.
  EXPECT_EQ(Backend().RetraceWaits(), 60);
}

TEST_F(TownTest, UpAndDownKeepTheViewThatASideStepLoaded) {
  struct Case {
    const char* keys;
    int16_t cell;
    uint8_t view;
  };
  // The third case goes 54, 53, 43, 53: Left loads the left view, and neither Up nor Down replaces
  // it. The first case keeps the front view that the walk starts with.
  const Case cases[] = {
      {"up", 44, kFrontColour},
      {"right up", 45, kRightColour},
      {"left up down", 53, kLeftColour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    town::Town& t = RunUntilKeysEnd(c.keys);
    EXPECT_EQ(t.Walker.cell, c.cell);
    EXPECT_EQ(CellColour(c.cell), c.view);
  }
}

TEST_F(TownTest, ThePartyMenuOpensAgainOverTheTownUntilCancelThenTheWalkGoesOn) {
  // STATUS: the leader's sheet and its key; the menu comes back over the town drawn again.
  RunUntilKeysEnd("space enter enter enter text:x");
  EXPECT_TRUE(ShowsText("STATUS", 120, 45, 30));
  EXPECT_TRUE(ShowsText("CANCEL", 120, 85, 190));
  EXPECT_TRUE(ShowsText("Testburg", 130, 1, 30));
  // The walker is not drawn while the menu is up, so its cell shows the bare tile.
  EXPECT_EQ(CellColour(54), TileColour(1));
  // Up from STATUS is CANCEL: the walker is drawn where it stood and walks on.
  town::Town& t = RunUntilKeysEnd("space up enter up");
  EXPECT_EQ(t.MenuChoice, town::kPartyMenuCancel);
  EXPECT_EQ(t.Walker.cell, 44);
  EXPECT_EQ(CellColour(44), kFrontColour);
  // The step to 44 has put the tile back on the cell it left.
  EXPECT_EQ(CellColour(54), TileColour(1));
}

}  // namespace
}  // namespace town_test
