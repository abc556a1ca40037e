// What a scene shows: its picture composed from the place, the one the party met and the party,
// its pages in the dialogue panel one key each, the fades, and the closing pages.
#include <string>
#include <vector>

#include "tests/cutscene/cut_scene_fixture.h"

namespace cutscene_test {
namespace {

// The middle of the 31 x 31 square whose corner is (x, y).
uint8_t Middle(const platform::Display& screen, int x, int y) {
  return screen.Point(x + 15, y + 15);
}

TEST_F(CutSceneTest, ADungeonSceneShowsItsPagesOverTheFloorTheOneMetAndTheParty) {
  // Two keys: the third of the Zodiac scene's pages is on screen when the game is closed.
  EXPECT_EQ(Run(Enters(2)), 3);
  for (int k = 0; k < 5; ++k)
    EXPECT_TRUE(ShowsText("Scene1 3." + std::to_string(k + 1), 12, 131 + 10 * k, 150)) << k;
  EXPECT_TRUE(ShowsText("Zodiac Cave", 110, 1, 30));
  // The floor of the entrance cell all over, the Zodiac's tile across from the party, which
  // faces it from the right, two to a row.
  EXPECT_EQ(Middle(Screen(), 130, 70), DungeonTileColour(kFloor));
  EXPECT_EQ(Middle(Screen(), 70, 40), DungeonTileColour(18));
  EXPECT_EQ(Middle(Screen(), 190, 10), kLeftColour);
  EXPECT_EQ(Middle(Screen(), 220, 10), kLeftColour);
  EXPECT_EQ(Middle(Screen(), 190, 40), DungeonTileColour(kFloor));
  EXPECT_EQ(Screen().GetPaletteEntry(1).red, kPaletteValue);
  // The story moved on before the first page: a game closed in the middle keeps it.
  EXPECT_EQ(Read("Daithen1.SAV"), "1,0,0,0,0,0,0,0\r\n");
}

TEST_F(CutSceneTest, TheEntranceSceneShowsTheLeaderOnTheWorldWithThePanelClearOfHim) {
  struct Case {
    int16_t cell;
    int panelTop;
  };
  for (const Case& c : {Case{4, 70}, Case{24, 129}, Case{44, 10}}) {
    SCOPED_TRACE(c.cell);
    WriteSlot({1, 2}, c.cell);
    WriteStoryValues({1, 1, 1, 0, 0, 0, 0, 0});
    WriteRequest("Daithen3", 1);
    EXPECT_EQ(Run(Enters(1)), 3);
    EXPECT_TRUE(ShowsText("Scene3 2.1", 12, c.panelTop + 2, 150));
    const int x = 10 + 30 * (c.cell % 10), y = 10 + 30 * (c.cell / 10);
    EXPECT_EQ(Middle(Screen(), x, y), kFrontColour);
    EXPECT_EQ(Middle(Screen(), x - 30, y), WorldTileColour(kWorldGround));
  }
}

TEST_F(CutSceneTest, TheFinalSceneEndsWithTheClosingPagesOverThePartyOnBlack) {
  WriteSlot({1, 2, 3}, 24);
  WriteStoryValues({1, 1, 3, 3, 1, 1, 1, 0});
  WriteRequest("Daithen8", 3);
  // The final scene's four pages, then two of the closing ones.
  EXPECT_EQ(Run(Enters(4 + 2)), 3);
  EXPECT_TRUE(ShowsText("Ending 3.1", 12, 72, 150));
  // Three figures 36 pixels apart, in the middle of the screen.
  for (int x : {108, 144, 180}) EXPECT_EQ(Middle(Screen(), x, 30), kFrontColour) << x;
  EXPECT_EQ(Screen().Point(5, 5), 0);  // no frame
  EXPECT_EQ(Screen().Point(160, 160), 0);
}

TEST_F(CutSceneTest, EachPictureFadesInFromBlackAndOutAfterItsLastPage) {
  WriteSlot({1}, 24);
  WriteStoryValues({1, 1, 3, 3, 1, 1, 1, 0});
  WriteRequest("Daithen8", 3);
  EXPECT_EQ(Run(Enters(4 + 8)), 0);
  // Colour 1's red, frame by frame with repeats left out: up from black to "Game.Pal" and down
  // again, once for the scene and once for the closing pages.
  std::vector<int> changes;
  for (int red : Backend().reds)
    if (changes.empty() || changes.back() != red) changes.push_back(red);
  std::vector<int> fade;
  for (int v = 1; v <= kPaletteValue; ++v) fade.push_back(v);
  for (int v = kPaletteValue - 1; v >= 0; --v) fade.push_back(v);
  std::vector<int> twice = fade;
  twice.insert(twice.end(), fade.begin(), fade.end());
  EXPECT_EQ(changes, twice);
}

}  // namespace
}  // namespace cutscene_test
