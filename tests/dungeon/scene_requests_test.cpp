/*
 * Walks onto the two scene tiles from the side that triggers them and from another side, comparing
 * the request file, the programs started and the fade.
 */
#include "dungeon/scene_requests.h"

#include <gtest/gtest.h>

#include "tests/dungeon/dungeon_fixture.h"

namespace dungeon_test {
namespace {

TEST_F(DungeonTest, SceneTilesFadeOutAndAskForTheirScene) {
  struct Case {
    int16_t code;
    const char* key;
    int16_t cell;  // where the tile lies next to the walker's cell 44
    const char* request;
  };
  const Case cases[] = {
      {38, "left", 43, "\"Daithen2\",1\r\n"},
      {41, "down", 54, "\"Daithen5\",2\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    WriteScreen(95, ScreenOf(kFloor, {{c.cell, c.code}}));
    EXPECT_EQ(RunAsCave(&CaveFrom<95, 44>, c.key), 1);
    EXPECT_EQ(ProgramsStarted(), (Programs{"Cave.GAM", "CutScene.GAM"}));
    EXPECT_EQ(Read("CutScene.Dat"), c.request);
    // From the palette on display down to black, in 64 frames.
    const std::vector<int>& fade = Backend().brightest;
    // Guards the index below, which would wrap around on a shorter list.
    ASSERT_GE(fade.size(), 64u);
    EXPECT_EQ(fade.back(), 0);
    // The fade's first frame is already one step down: 32 * 63 / 64 is 31 in whole numbers.
    EXPECT_EQ(fade[fade.size() - 64], kPaletteValue * 63 / 64);
  }
}

TEST_F(DungeonTest, SceneTilesAreFloorFromTheOtherSides) {
  // Code 38 is entered going right and code 41 going up, on the path 44, 45, 44, 34.
  WriteScreen(95, ScreenOf(kFloor, {{45, 38}, {34, 41}}));
  dungeon::Dungeon& d =
      WalkerOn(95, 44, "right enter enter enter left enter enter enter up enter enter enter");
  EXPECT_EQ(Walks(d), Outcome::WaitsForKey);
  EXPECT_EQ(d.Walker, OnCell(34));
  // The fixture's own request is still there, so neither tile asked for a scene.
  EXPECT_EQ(Read("CutScene.Dat"), "\"Daithen9\",9\r\n");
}

}  // namespace
}  // namespace dungeon_test
