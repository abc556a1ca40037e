#include "common/screen_maps.h"

#include <gtest/gtest.h>

#include "common/pictures.h"
#include "common/standard_frame.h"
#include "tests/support/error_text.h"
#include "tests/world/world_fixture.h"

namespace world_test {
namespace {

using testing_support::ErrorOf;

class ScreenMapsTest : public WorldTest {};

// Codes 1..60 in cell order, so each cell's tile is told apart by its colour.
std::string MapItems(std::string_view separatorAfter, int every) {
  std::string text;
  for (int i = 1; i <= 60; ++i) {
    text += std::to_string(i);
    if (i < 60) text += i % every == 0 ? std::string(separatorAfter) : ",";
  }
  return text + "\r\n";
}

TEST_F(ScreenMapsTest, MapFileIsReadTheSameWhateverItsLinesAndEachTileLandsOnItsCell) {
  const std::pair<const char*, std::string> layouts[] = {
      {"six lines", MapItems("\r\n", 10)},
      {"one line", MapItems(",", 60)},
      {"an item a line", MapItems("\r\n", 1)},
  };
  for (const auto& [layout, text] : layouts) {
    SCOPED_TRACE(layout);
    world::World& w = Start("");
    Write("WORLD041.MAP", text);
    w.machine.Screen().Clear(9);
    common::LoadScreen(w, "WORLD041.MAP");
    EXPECT_EQ(w.CellTable[0], 1);
    EXPECT_EQ(w.CellTable[10], 11);
    EXPECT_EQ(w.CellTable[59], 60);
    for (int16_t cell = 0; cell < 60; ++cell) {
      const common::Position corner = At(1, cell);
      const auto code = static_cast<int16_t>(cell + 1);
      ASSERT_EQ(Screen().Point(corner.x, corner.y), TileColour(code)) << "cell " << cell;
      ASSERT_EQ(Screen().Point(corner.x + 29, corner.y + 29), TileColour(code)) << "cell " << cell;
    }
    // The tiles cover the play area and nothing outside it.
    EXPECT_EQ(Screen().Point(9, 9), 9);
    EXPECT_EQ(Screen().Point(311, 191), 9);
    EXPECT_EQ(Screen().Point(310, 190), TileColour(60));
  }
}

TEST_F(ScreenMapsTest, TileCodesNameTheLinesOfTheTileList) {
  struct Case {
    int16_t code;
    std::string error;  // "no error": the picture of line `code` is in the TileBuffer
  };
  const Case cases[] = {
      {1, "no error"},
      {69, "no error"},
      {70, "Input past end of file"},  // the list has 69 lines
      {0, "Bad file name"},
      {-3, "Bad file name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    world::World& w = Start("");
    EXPECT_EQ(ErrorOf([&] { common::LoadTile(w, c.code); }), c.error);
    if (c.error != "no error") continue;
    w.machine.Screen().Clear(0);
    common::DrawPicture(w, 10, 10, w.TileBuffer, platform::BlockOp::Copy);
    EXPECT_EQ(Screen().Point(20, 20), TileColour(c.code));
  }
}

TEST_F(ScreenMapsTest, FaultyMapsAndListsStopWithTheirErrors) {
  world::World& w = Start("");
  Write("SHORT.MAP", MapItems("\r\n", 10).substr(0, MapItems("\r\n", 10).rfind(',')) + "\r\n");
  EXPECT_EQ(ErrorOf([&] { common::LoadScreen(w, "SHORT.MAP"); }), "Input past end of file");
  // The five rows before the short one were drawn.
  EXPECT_EQ(Screen().Point(10, 130), TileColour(41));
  EXPECT_EQ(ErrorOf([&] { common::LoadScreen(w, "NONE.MAP"); }), "File not found");
  // A picture name in the list is a file of the game folder, never a path.
  Write("TypeO.Grd", "../T1.SPR\r\n");
  EXPECT_EQ(ErrorOf([&] { common::LoadTile(w, 1); }), "Bad file name");
  // The dungeons pass a list of their own.
  Write("TypeD.Grd", "T7.SPR\r\n");
  common::LoadTile(w, 1, "TypeD.Grd");
  common::DrawPicture(w, 10, 10, w.TileBuffer, platform::BlockOp::Copy);
  EXPECT_EQ(Screen().Point(20, 20), TileColour(7));
}

TEST_F(ScreenMapsTest, StandardFrameShowsTenColouredOutlinesAndTheBlackOneInside) {
  world::World& w = Start("");
  w.machine.Screen().Clear(9);
  common::DrawStandardFrame(w);
  EXPECT_EQ(Screen().Point(2, 100), 38);
  EXPECT_EQ(Screen().Point(318, 100), 38);
  EXPECT_EQ(Screen().Point(100, 198), 38);
  EXPECT_EQ(Screen().Point(3, 100), 39);
  // The innermost coloured outline keeps only its right and bottom sides.
  EXPECT_EQ(Screen().Point(309, 100), 47);
  EXPECT_EQ(Screen().Point(100, 189), 47);
  for (auto [x, y] : {std::pair{11, 100}, {310, 100}, {100, 11}, {100, 190}})
    EXPECT_EQ(Screen().Point(x, y), 0) << x << "," << y;
  EXPECT_EQ(Screen().Point(1, 1), 9);
  EXPECT_EQ(Screen().Point(12, 12), 9);
}

}  // namespace
}  // namespace world_test
