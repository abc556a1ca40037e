#include <gtest/gtest.h>

#include "common/party_pictures.h"
#include "common/text_record.h"
#include "dungeon/dungeon_screen.h"
#include "tests/dungeon/dungeon_fixture.h"
#include "tests/support/error_text.h"

namespace dungeon_test {
namespace {

using testing_support::ErrorOf;

class SceneTextTest : public DungeonTest {
 protected:
  SceneTextTest() { WriteScreen(95, ScreenOf(kFloor, {{0, 20}})); }
  // ShowSceneText with the walker on the cell, until it returns or the script is used up.
  dungeon::Dungeon& Show(std::string_view name, int16_t pages, std::string_view keys,
                         int16_t cell = 54) {
    dungeon::Dungeon& d = WalkerOn(95, cell, keys);
    common::PlaceWalker(d, d.Walker);
    shown = Runs([&] { dungeon::ShowSceneText(d, name, pages); });
    return d;
  }
  Outcome shown = Outcome::Returned;
};

TEST_F(SceneTextTest, PagesShowInOrderEachUntilAKeyThenTheScreenIsDrawnAgain) {
  // Page 1's lines are longer than page 2's, and the file holds more than is shown.
  common::RecordWriter text;
  for (const char* line : {"LONG FIRST LINE", "", "line three", "line four", "line five", "P2", "",
                           "two.3", "two.4", "two.5", "never shown"})
    text.Str(line).EndLine();
  Write("Page.TXT", text.Text());

  const dungeon::Dungeon& first = Show("Page", 2, "");
  EXPECT_EQ(shown, Outcome::WaitsForKey);
  EXPECT_EQ(first.PanelTop, 10);  // the walker stands below the middle
  EXPECT_TRUE(PanelLine(first, 0, "LONG FIRST LINE"));
  EXPECT_TRUE(PanelLine(first, 4, "line five"));
  // The empty item is an empty line: the panel's tile shows through between the others.
  EXPECT_EQ(Screen().Point(40, first.PanelTop + 2 + 10 + 3), kPanelColour);

  const dungeon::Dungeon& second = Show("Page", 2, "text:a");
  EXPECT_EQ(shown, Outcome::WaitsForKey);
  EXPECT_TRUE(PanelLine(second, 0, "P2"));
  EXPECT_TRUE(PanelLine(second, 2, "two.3"));
  // Nothing of page 1 is left beside page 2's shorter lines (and their shadows).
  bool clean = true;
  for (int x = 12 + 8 * 3; x < 12 + 8 * 15 + 2; ++x)
    for (int y = second.PanelTop + 2; y < second.PanelTop + 12; ++y)
      clean = clean && Screen().Point(x, y) == kPanelColour;
  EXPECT_TRUE(clean);

  Show("Page", 2, "text:a text:b");
  EXPECT_EQ(shown, Outcome::Returned);
  EXPECT_TRUE(Backend().ScriptUsedUp());
  // The tiles are drawn again over the panel; the walker is not.
  EXPECT_EQ(Screen().Point(15, 15), TileColour(20));
  EXPECT_EQ(Screen().Point(40, 40), TileColour(kFloor));
  EXPECT_EQ(CellColour(54), TileColour(kFloor));
}

TEST_F(SceneTextTest, ThePanelGoesWhereTheWalkerIsNot) {
  const std::pair<int16_t, int16_t> cases[] = {{4, 70}, {24, 129}, {34, 10}, {54, 10}};
  for (const auto& [cell, top] : cases) {
    SCOPED_TRACE(cell);
    const dungeon::Dungeon& d = Show("Zodiac", 3, "", cell);
    EXPECT_EQ(d.PanelTop, top);
    EXPECT_TRUE(PanelLine(d, 0, "Zodiac 1.1"));
  }
}

TEST_F(SceneTextTest, AFileShortOfItsPagesStopsAfterThePagesItHolds) {
  WriteText("Short", 1, 4);  // page 1 and four items of page 2
  dungeon::Dungeon& d = WalkerOn(95, 54, "text:a");
  EXPECT_EQ(ErrorOf([&d] { dungeon::ShowSceneText(d, "Short", 2); }), "Input past end of file");
  EXPECT_TRUE(PanelLine(d, 4, "Short 1.5"));  // page 1 was shown, page 2 never drawn
  EXPECT_TRUE(Backend().ScriptUsedUp());

  dungeon::Dungeon& again = WalkerOn(95, 54, "");
  EXPECT_EQ(ErrorOf([&again] { dungeon::ShowSceneText(again, "Missing", 1); }), "File not found");
}

}  // namespace
}  // namespace dungeon_test
