/*
 * Checks what a walker inside a building meets: one test sorts the cell codes by InteriorCellOf,
 * the others play keys through WalkInterior on a written map. The code under test mostly lies on
 * cell 44, right above the entry cell 54, so a single Up runs into it. Besides the walker's cell,
 * the tests read the picture and the retrace waits, 30 for a step and 0 when none was taken.
 */
#include "place/interior.h"

#include <gtest/gtest.h>

#include "common/cell_grid.h"
#include "place/place_screen.h"
#include "tests/place/place_fixture.h"

namespace place_test {
namespace {

using place::InteriorCell;

TEST(Interior, EachCodeIsWalkedRefusedOrServed) {
  for (int16_t code = 1; code <= 69; ++code) {
    SCOPED_TRACE(code);
    // Refused is the starting point and the conditions below set the exceptions; 40 lies right
    // after the persons 36 to 39 and stays refused.
    InteriorCell expected = InteriorCell::Refused;
    if (code <= 27 || code == 41) expected = InteriorCell::Walk;
    if (code >= 36 && code <= 39) expected = InteriorCell::Person;
    if (code == 47) expected = InteriorCell::Storekeeper;
    if (code == 50) expected = InteriorCell::Priest;
    if (code == 51) expected = InteriorCell::Doctor;
    EXPECT_EQ(place::InteriorCellOf(place::kTownForm, code), expected);
    // The castle's buildings have no storekeeper: code 47 is a wall there.
    EXPECT_EQ(place::InteriorCellOf(place::kHomeForm, code),
              code == 47 ? InteriorCell::Refused : expected);
  }
}

class WalkInteriorTest : public PlaceTest {
 protected:
  // Inside a house whose floor holds these cells, the walker just come in on cell 54.
  TestPlace& Inside(std::initializer_list<std::pair<int, int16_t>> cells, std::string_view keys,
                    place::PlaceForm form = place::kTownForm) {
    WriteMap("Testburg.MAP", ScreenOf(1, {{33, 3}}));
    WriteMap("GHouse.Map", ScreenOf(41, cells));
    TestPlace& p = Start(keys, form);
    // This is the door's cell, not 54: the tests find the walker on 54 once WalkInterior has run.
    p.Walker = {0, 33, common::CellX(33), common::CellY(33)};
    p.CurrentMapFile = "GHouse.Map";
    place::LoadPlaceScreen(p, p.CurrentMapFile);
    return p;
  }
};

TEST_F(WalkInteriorTest, BumpingIntoAPersonOrAServiceLeavesTheWalkerWhereItStood) {
  struct Case {
    int16_t code;
    const char* keys;
    const char* shown;  // the first line of what is said, at the panel's top
  };
  const Case cases[] = {
      {37, "up", "VILLAGER:Welcome to Testburg."},
      {51, "up", "DOCTOR:You look hurt, please"},
      {50, "up", "PRIEST:Welcome, my children."},
      {47, "up", "STOREKEEPER:Welcome, welcome, please "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    TestPlace& p = Inside({{44, c.code}}, c.keys);
    // The speech kind is the same for all four cases, so the code bumped into decides who speaks.
    p.SpeechKind = "Talk";
    EXPECT_FALSE(Runs([&] { place::WalkInterior(p); }));
    EXPECT_EQ(p.Walker.cell, 54);
    EXPECT_EQ(Backend().RetraceWaits(), 0);
    EXPECT_TRUE(ShowsText(c.shown, 12, p.PanelTop + 2));
  }
}

TEST_F(WalkInteriorTest, APersonsTalkEndsWithTheInteriorAndTheWalkerDrawnAgain) {
  // Enter ends the talk; x does nothing, so WalkInterior is still waiting for a key when the
  // script runs out.
  TestPlace& p = Inside({{44, 36}}, "up enter text:x");
  p.SpeechKind = "Talk";
  EXPECT_FALSE(Runs([&] { place::WalkInterior(p); }));
  EXPECT_EQ(p.Walker.cell, 54);
  EXPECT_EQ(Screen().Point(20, 20), TileColour(41));  // the panel is gone
  EXPECT_EQ(CellColour(54), kFrontColour);
}

TEST_F(WalkInteriorTest, RefusedCellsAndOtherKeysChangeNothing) {
  struct Case {
    int16_t code;
    const char* keys;
    place::PlaceForm form = place::kTownForm;
  };
  // The last case has floor that could be walked on, so there it is the keys that must do nothing.
  const Case cases[] = {
      {40, "up"},  // the peasant stands still in a building
      {42, "up"},
      {35, "up"},
      {48, "up"},
      {47, "up", place::kHomeForm},  // no storekeeper in the castle
      {41, "space enter chr:65 ext:59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    TestPlace& p = Inside({{44, c.code}}, c.keys, c.form);
    EXPECT_FALSE(Runs([&] { place::WalkInterior(p); }));
    EXPECT_EQ(p.Walker.cell, 54);
    EXPECT_EQ(Backend().RetraceWaits(), 0);
    EXPECT_TRUE(Backend().Waits().empty());
    EXPECT_EQ(Screen().Point(20, 20), TileColour(41));  // no panel, no store
  }
}

TEST_F(WalkInteriorTest, FloorAndTheOutdoorCodesCanBeWalkedOn) {
  // The way is 54, 44, 34, 24: three steps of 30 waits make 90. Floor 41 and the outdoor codes 27
  // and 1 are walked on alike.
  TestPlace& p = Inside({{44, 41}, {34, 27}, {24, 1}}, "up up up");
  EXPECT_FALSE(Runs([&] { place::WalkInterior(p); }));
  EXPECT_EQ(p.Walker.cell, 24);
  EXPECT_EQ(Backend().RetraceWaits(), 90);
  EXPECT_EQ(p.Walker.y, common::CellY(24));
}

}  // namespace
}  // namespace place_test
