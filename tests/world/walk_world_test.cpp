#include "world/walk_world.h"

#include <gtest/gtest.h>

#include "tests/world/world_fixture.h"

namespace world_test {
namespace {

using world::TileClass;

class WalkWorldTest : public WorldTest {
 protected:
  // A walker on a screen of grass, with the given cells set apart.
  world::World& WalkerOn(common::Position at, std::string_view keys,
                         std::initializer_list<std::pair<int, int16_t>> cells = {}) {
    WriteSlot({{1}}, at);
    WriteSector(at.sector, ScreenOf(1, cells));
    world::World& w = Start(keys);
    PrepareWalk(w);
    return w;
  }
  // WalkWorld until it returns (true) or the script is used up (false).
  static bool Walks(world::World& w) {
    return Runs([&w] { world::WalkWorld(w); });
  }
};

TEST_F(WalkWorldTest, SteppingOverAScreenEdgeChangesTheSectorAtOnce) {
  struct Case {
    int16_t sector, cell;
    const char* keys;
    int16_t toSector, toCell;
  };
  const Case cases[] = {
      {30, 5, "up", 16, 55},
      {27, 19, "right", 28, 10},
      {30, 55, "down", 44, 5},
      {30, 20, "left", 29, 29},
      // The grid's rows run on into each other inside the world.
      {14, 9, "right", 15, 0},
      {15, 30, "left", 14, 39},
      // Extended keys whose scan code is a lower-case letter act as the capital's arrow.
      {30, 5, "ext:104", 16, 55},
      {27, 19, "ext:109", 28, 10},
      {30, 55, "ext:112", 44, 5},
      {30, 20, "ext:107", 29, 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sector) + "/" + std::to_string(c.cell) + " " + c.keys);
    const common::Position from = At(c.sector, c.cell);
    world::World& w = WalkerOn(from, c.keys);
    ASSERT_TRUE(Walks(w));
    EXPECT_EQ(w.WorldPosition.sector, c.toSector);
    EXPECT_EQ(w.WorldPosition.cell, c.toCell);
    // No animation, no pause, no roll: the next sector's drawing places the walker.
    EXPECT_EQ(w.WorldPosition.x, from.x);
    EXPECT_EQ(w.WorldPosition.y, from.y);
    EXPECT_EQ(Backend().RetraceWaits(), 0);
    EXPECT_TRUE(Backend().Waits().empty());
  }
}

TEST_F(WalkWorldTest, RefusedStepsLeaveEverythingAsItWas) {
  struct Case {
    const char* what;
    int16_t sector, cell;
    const char* keys;
    int16_t codeAbove = 1;  // the tile of the cell above the walker
  };
  const Case cases[] = {
      {"over the top of the world", 5, 3, "up"},
      {"over the bottom of the world", 230, 53, "down"},
      {"left of the first sector", 1, 0, "left"},
      {"right of the last sector", 238, 59, "right"},
      {"onto ocean", 30, 54, "up", 4},
      {"onto a mountain", 30, 54, "up", 10},
      {"onto the other mountain", 30, 54, "up", 11},
      {"onto water", 30, 54, "up", 12},
      {"onto the last water tile", 30, 54, "up", 34},
      {"a plain capital letter is no arrow", 30, 54, "text:H text:P"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const common::Position from = At(c.sector, c.cell);
    world::World& w = WalkerOn(from, c.keys, {{c.cell - 10, c.codeAbove}});
    // The screen as the walker shows it when it waits for its key (placed twice, it looks the
    // same).
    common::PlaceWalker(w, w.WorldPosition);
    const auto before = Screen().Pixels();
    EXPECT_FALSE(Walks(w));  // still waiting for a key
    EXPECT_EQ(w.WorldPosition, from);
    EXPECT_EQ(Backend().RetraceWaits(), 0);
    EXPECT_TRUE(Backend().Waits().empty());
    EXPECT_TRUE(Screen().Pixels() == before);
  }
}

TEST_F(WalkWorldTest, AStepIsThirtyOnePixelMovesThenFiftyMilliseconds) {
  world::World& w = WalkerOn(At(30, 54), "up" + kWinAnyBattle);
  EXPECT_FALSE(Walks(w));
  EXPECT_EQ(w.WorldPosition, At(30, 44));
  EXPECT_EQ(Backend().RetraceWaits(), 30);
  ASSERT_GE(Backend().Waits().size(), 1u);
  EXPECT_NEAR(Backend().Waits()[0], 50 * 54.9254 / 54, 0.01);
  EXPECT_EQ(CellColour(44), kFrontColour);
  EXPECT_EQ(CellColour(54), TileColour(1));
}

TEST_F(WalkWorldTest, SideStepsTurnTheWalkerAndUpOrDownKeepsTheTurn) {
  struct Case {
    std::string keys;
    int16_t cell;
    uint8_t colour;
  };
  const Case cases[] = {
      {"up" + kWinAnyBattle, 34, kFrontColour},
      {"right" + kWinAnyBattle, 45, kRightColour},
      {"right" + kWinAnyBattle + "up" + kWinAnyBattle + "down" + kWinAnyBattle, 45, kRightColour},
      {"left" + kWinAnyBattle + "up" + kWinAnyBattle, 33, kLeftColour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    world::World& w = WalkerOn(At(30, 44), c.keys);
    EXPECT_FALSE(Walks(w));
    EXPECT_EQ(w.WorldPosition.cell, c.cell);
    EXPECT_EQ(CellColour(c.cell), c.colour);
  }
}

TEST_F(WalkWorldTest, TileCodesFallIntoTheirClassesInTheWalkersOrder) {
  const std::pair<int16_t, TileClass> cases[] = {
      {1, TileClass::Plain},    {3, TileClass::Plain},    {5, TileClass::Plain},
      {9, TileClass::Plain},    {4, TileClass::Blocked},  {10, TileClass::Blocked},
      {34, TileClass::Blocked}, {35, TileClass::Town},    {43, TileClass::Town},
      {44, TileClass::Manor},   {52, TileClass::Manor},   {53, TileClass::Harbour},
      {55, TileClass::Harbour}, {56, TileClass::Dungeon}, {68, TileClass::Dungeon},
      {69, TileClass::Manor},
  };
  for (const auto& [code, expected] : cases) EXPECT_EQ(world::ClassOfTile(code), expected) << code;
}

TEST_F(WalkWorldTest, SpaceBarOpensThePartyMenuAndCancelShowsTheSectorAgain) {
  world::World& w = WalkerOn(At(30, 24), "space up");
  EXPECT_FALSE(Walks(w));
  EXPECT_TRUE(ShowsText("VIEW MAP", 120, 71, 190));
  EXPECT_TRUE(ShowsText("CANCEL", 120, 91, 30));

  world::World& again = WalkerOn(At(30, 24), "space up enter text:x");
  EXPECT_FALSE(Walks(again));
  // Menu gone, frame, sector and walker back, and the walk waits for its next key.
  EXPECT_EQ(Screen().Point(200, 45), TileColour(1));
  EXPECT_EQ(Screen().Point(2, 100), 38);
  EXPECT_EQ(CellColour(24), kFrontColour);
  EXPECT_EQ(again.WorldPosition, At(30, 24));
}

}  // namespace
}  // namespace world_test
