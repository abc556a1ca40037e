#include "dungeon/walk_dungeon.h"

#include <gtest/gtest.h>

#include "common/party_pictures.h"
#include "tests/dungeon/dungeon_fixture.h"

namespace dungeon_test {
namespace {

using dungeon::Dungeon;

class WalkDungeonTest : public DungeonTest {
 protected:
  // The walker on a screen of floor with a few cells set apart.
  Dungeon& WalkerAmid(int16_t screen, int16_t cell, std::string_view keys,
                      std::initializer_list<std::pair<int, int16_t>> cells = {}) {
    WriteScreen(screen, ScreenOf(kFloor, cells));
    return WalkerOn(screen, cell, keys);
  }
};

TEST_F(WalkDungeonTest, SteppingOverAScreenEdgeChangesTheScreenAtOnce) {
  struct Case {
    int16_t screen, cell;
    const char* keys;
    int16_t toScreen, toCell;
  };
  const Case cases[] = {
      {95, 4, "up", 85, 54},
      {85, 54, "down", 95, 4},
      {95, 59, "right", 96, 50},
      {95, 50, "left", 94, 59},
      // The rows of screens run on into each other.
      {10, 19, "right", 11, 10},
      {11, 30, "left", 10, 39},
      // Extended keys whose scan code is a lower-case letter act as the capital's arrow.
      {95, 4, "ext:104", 85, 54},
      {95, 59, "ext:109", 96, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen) + "/" + std::to_string(c.cell) + " " + c.keys);
    Dungeon& d = WalkerAmid(c.screen, c.cell, c.keys);
    ASSERT_EQ(Walks(d), Outcome::Returned);
    EXPECT_EQ(d.DungeonScreen, c.toScreen);
    EXPECT_EQ(d.Walker.cell, c.toCell);
    // No animation, no pause, no roll: the next screen's drawing places the walker.
    EXPECT_EQ(Backend().RetraceWaits(), 0);
    EXPECT_TRUE(Backend().Waits().empty());
  }
}

TEST_F(WalkDungeonTest, StairsAndDoorsMoveToTheNextScreenOnTheSameCell) {
  struct Case {
    int16_t screen, cell;
    const char* key;
    int16_t code, toScreen, toCell;
  };
  const Case cases[] = {
      {95, 54, "up", 36, 85, 44},   {95, 54, "right", 36, 96, 55}, {85, 44, "down", 37, 95, 54},
      {95, 54, "left", 37, 94, 53}, {95, 54, "up", 47, 85, 44},    {95, 54, "left", 48, 94, 53},
      {95, 44, "down", 36, 85, 54}, {95, 44, "right", 48, 94, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " " + c.key);
    Dungeon& d = WalkerAmid(c.screen, c.cell, c.key, {{c.toCell, c.code}});
    ASSERT_EQ(Walks(d), Outcome::Returned);
    EXPECT_EQ(d.DungeonScreen, c.toScreen);
    // The step is walked in full; x and y are the cell's on the new screen too.
    EXPECT_EQ(d.Walker, OnCell(c.toCell));
    EXPECT_EQ(Backend().RetraceWaits(), 30);
  }
}

TEST_F(WalkDungeonTest, RefusedStepsLeaveEverythingAsItWas) {
  struct Case {
    const char* what;
    int16_t screen, cell;
    const char* key;
    int target = -1;  // the cell the step goes to, and its tile
    int16_t code = kFloor;
  };
  const Case cases[] = {
      {"a wall", 95, 44, "up", 34, 13},
      {"the last wall", 95, 44, "up", 34, 39},
      {"the Zodiac met moving right", 95, 44, "right", 45, 18},
      {"the robot met moving up", 95, 44, "up", 34, 21},
      // No screen lies past the grid's edges, nor behind a passage that would lead there.
      {"above the top row", 5, 3, "up"},
      {"left of screen 1", 1, 20, "left"},
      {"right of screen 100", 100, 29, "right"},
      {"stairs up from the top row", 5, 23, "up", 13, 36},
      {"stairs down from the bottom row", 95, 44, "up", 34, 37},
      {"a door right from screen 100", 100, 44, "right", 45, 47},
      {"a door left from screen 1", 1, 44, "left", 43, 48},
      {"a plain capital letter is no arrow", 95, 44, "text:H text:P"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Dungeon& d = c.target < 0 ? WalkerAmid(c.screen, c.cell, c.key)
                              : WalkerAmid(c.screen, c.cell, c.key, {{c.target, c.code}});
    common::PlaceWalker(d, d.Walker);
    const auto before = Screen().Pixels();
    EXPECT_EQ(Walks(d), Outcome::WaitsForKey);
    EXPECT_EQ(d.DungeonScreen, c.screen);
    EXPECT_EQ(d.Walker, OnCell(c.cell));
    EXPECT_EQ(Backend().RetraceWaits(), 0);
    EXPECT_TRUE(Screen().Pixels() == before);
  }
}

TEST_F(WalkDungeonTest, AStepOntoFloorIsThirtyPixelMovesAndTurnsTheWalkerForSideSteps) {
  struct Case {
    const char* keys;
    int16_t cell;
    uint8_t colour;
    int16_t rightCode = kFloor;  // the tile right of the walker
  };
  // Each step is followed by the keys that win a battle if the roll brings one (kWinAnyBattle).
  const Case cases[] = {
      {"up enter enter enter", 34, kFrontColour},
      {"right enter enter enter", 45, kRightColour},
      {"right enter enter enter up enter enter enter down enter enter enter", 45, kRightColour},
      {"left enter enter enter up enter enter enter", 33, kLeftColour},
      // Tiles that are only met from other sides are floor from this one.
      {"right enter enter enter", 45, kRightColour, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Dungeon& d = WalkerAmid(95, 44, c.keys, {{45, c.rightCode}});
    EXPECT_EQ(Walks(d), Outcome::WaitsForKey);
    EXPECT_EQ(d.Walker, OnCell(c.cell));
    EXPECT_EQ(CellColour(c.cell), c.colour);
    EXPECT_EQ(d.DungeonScreen, 95);
  }
}

TEST_F(WalkDungeonTest, SpaceBarOpensThePlaceFormOfThePartyMenuUntilCancel) {
  // A key the menu ignores: its entries are drawn on that pass.
  Dungeon& d = WalkerAmid(95, 24, "space text:z");
  EXPECT_EQ(Walks(d), Outcome::WaitsForKey);
  EXPECT_TRUE(ShowsText("STATUS", 120, 45, 30));
  EXPECT_TRUE(ShowsText("SAVE&QUIT", 120, 75, 190));
  EXPECT_TRUE(ShowsText("CANCEL", 120, 85, 190));

  // Up from the first entry wraps round to CANCEL.
  Dungeon& again = WalkerAmid(95, 24, "space up enter");
  EXPECT_EQ(Walks(again), Outcome::WaitsForKey);
  // Menu gone; frame, name, screen and walker back; the walk waits for its next key.
  EXPECT_EQ(Screen().Point(130, 60), TileColour(kFloor));
  EXPECT_EQ(Screen().Point(2, 100), 38);
  EXPECT_TRUE(ShowsText(kDungeonName, 110, 1, 30));
  EXPECT_EQ(CellColour(24), kFrontColour);
  EXPECT_EQ(again.Walker, OnCell(24));
}

}  // namespace
}  // namespace dungeon_test
