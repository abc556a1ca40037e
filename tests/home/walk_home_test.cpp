/*
 * Checks the walk through the castle, from the arithmetic of screen crossings to whole walks
 * driven by key scripts. A step can end as a walked move, a crossing, a talk, an entered building,
 * a refusal or the way out to the world. The tests tell these apart by the walker's cell, the
 * screen's pixels and the retrace waits: a walked move costs 30 of them, a crossing, a talk or a
 * refusal none. WalkFrom returning false means that the keys ran out while the walk was still
 * going on.
 */
#include "home/walk_home.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/home/home_fixture.h"
#include "tests/support/error_text.h"

namespace home_test {
namespace {

using place::Direction;
using place_test::kFrontColour;
using place_test::TileColour;

// The nine screens form three rows of three, each screen 10 cells wide and 6 high. Up or down
// changes the screen by 3 and the cell by 50, left or right the screen by 1 and the cell by 9: up
// from screen 7, cell 4 gives 7 - 3 = 4 and 4 + 50 = 54. CrossingOf does not limit its result, so
// a number outside 0 to 8 is left for the walk to judge: 9 and above lead out, negative ones are
// refused.
TEST(CastleScreens, AStepOverAnEdgeLeadsToTheNeighbouringScreenAtTheOppositeEdge) {
  struct Case {
    Direction d;
    int16_t screen, cell, nextScreen, nextCell;
  };
  const Case cases[] = {
      {Direction::Up, 7, 4, 4, 54},
      {Direction::Down, 4, 54, 7, 4},
      {Direction::Right, 2, 29, 3, 20},
      {Direction::Left, 3, 20, 2, 29},
      {Direction::Right, 5, 9, 6, 0},
      {Direction::Left, 6, 50, 5, 59},
      {Direction::Up, 3, 0, 0, 50},
      {Direction::Down, 0, 59, 3, 9},
      // Out of the castle: below screens 6, 7, 8 and right of 8.
      {Direction::Down, 6, 50, 9, 0},
      {Direction::Down, 7, 54, 10, 4},
      {Direction::Down, 8, 59, 11, 9},
      {Direction::Right, 8, 39, 9, 30},
      // No screen at all: above the first row and left of screen 0.
      {Direction::Up, 0, 0, -3, 50},
      {Direction::Up, 2, 9, -1, 59},
      {Direction::Left, 0, 30, -1, 39},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen << " " << c.cell);
    const home::Crossing next = home::CrossingOf(c.d, c.screen, c.cell);
    EXPECT_EQ(next.screen, c.nextScreen);
    EXPECT_EQ(next.cell, c.nextCell);
  }
}

TEST(CastleScreens, OnlyTheCastlesPeopleTalkAndOnly1To27CanBeWalkedOn) {
  for (int16_t code = 1; code <= 69; ++code) {
    SCOPED_TRACE(code);
    // The kind is the stem of the speech file, to which the walk adds the prefix and .TXT. Codes
    // 59 to 62 share one kind and so one file.
    const char* kind = code == 63                 ? "Guard"
                       : code == 58               ? "King"
                       : code >= 59 && code <= 62 ? "Castle"
                       : code == 40               ? "Peasant"
                                                  : nullptr;
    const auto person = home::CastlePerson(code);
    EXPECT_EQ(person.has_value(), kind != nullptr);
    if (kind) {
      EXPECT_EQ(*person, kind);
    }
    EXPECT_EQ(home::WalkableInCastle(code), code <= 27);
  }
}

TEST_F(HomeTest, TheCastleIsLeftByTheBottomOfTheLastRowAndTheRightOfScreen8) {
  struct Case {
    const char* keys;
    int moves;  // cells walked before the step out of the castle
  };
  // The step over the edge between two screens is not counted in moves. In the last case, 5 steps
  // reach cell 59 of screen 7, one crosses to cell 50 of screen 8, 9 reach cell 59 there and one
  // leaves: 16 keys, but 5 + 9 = 14 moves.
  const Case cases[] = {
      {"down", 0},
      {"left left left left left down", 4},             // screen 6, cell 59
      {"right right right right right right down", 5},  // screen 8, cell 50
      {"right right right right right right right right "
       "right right right right right right right right",
       14},  // screen 8, cell 59
  };
  const std::string slot = Read("Game1.SAV"), leader = Read("Stem11.SAV");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(RunAsHomeProgram(c.keys), 0);
    EXPECT_EQ(Backend().ProgramsStarted(), (std::vector<std::string>{"Home.GAM", "Zorv.GAM"}));
    EXPECT_EQ(Backend().RetraceWaits(), 30 * c.moves);
    EXPECT_TRUE(Backend().ScriptUsedUp());
    // Nothing is written on the way out: the slot still holds the manor's place in the world.
    EXPECT_EQ(Read("Game1.SAV"), slot);
    EXPECT_EQ(Read("Stem11.SAV"), leader);
  }
}

TEST_F(HomeTest, ACrossingShowsTheNextScreenWithTheWalkerOnTheNewCellWithoutAWalk) {
  // What the new screen holds on the arrival cell does not open or talk on arrival.
  WriteScreen(4, ScreenOf(22, {{54, 9}}));
  WriteScreen(1, ScreenOf(23, {{4, 63}}));
  struct Case {
    const char* keys;
    int16_t screen, cell;
    int moves;
    uint8_t fill;  // the colour of the screen shown
  };
  // Five moves bring the walker from cell 54 to the top row, and the sixth key crosses. Twelve
  // keys do this twice, through screen 4 to screen 1, which makes 10 moves and two crossings.
  const Case cases[] = {
      {"up up up up up up", 4, 54, 5, TileColour(22)},
      {"up up up up up up down", 7, 4, 5, TileColour(1)},
      {"up up up up up up up up up up up up", 1, 54, 10, TileColour(23)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    home::Home& h = RunUntilKeysEnd(c.keys);
    EXPECT_EQ(h.HomeScreen, c.screen);
    EXPECT_EQ(h.Walker.cell, c.cell);
    EXPECT_EQ(h.CurrentMapFile, "Test" + std::to_string(c.screen) + ".MAP");
    EXPECT_EQ(Backend().RetraceWaits(), 30 * c.moves);
    EXPECT_EQ(CellColour(c.cell), kFrontColour);
    EXPECT_EQ(CellColour(c.cell == 4 ? 5 : 0), c.fill);
    EXPECT_TRUE(ShowsText("Fasdar", 130, 1, 30));
  }
}

TEST_F(HomeTest, ACrossingToNoScreenIsRefusedAsAWall) {
  struct Case {
    int16_t screen, cell;
    const char* key;
  };
  // The screens these steps would reach are 0 - 3 = -3, 1 - 3 = -2, 2 - 3 = -1 and 0 - 1 = -1.
  const Case cases[] = {{0, 4, "up"}, {1, 0, "up"}, {2, 9, "up"}, {0, 30, "left"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen << " " << c.key);
    // A run without keys draws the starting picture. The run with the key starts afresh, so equal
    // pixels afterwards mean that the refused step drew nothing that lasted.
    ASSERT_FALSE(WalkFrom(c.screen, c.cell, ""));
    const auto before = Screen().Pixels();
    EXPECT_FALSE(WalkFrom(c.screen, c.cell, c.key));
    EXPECT_EQ(Castle().HomeScreen, c.screen);
    EXPECT_EQ(Castle().Walker.cell, c.cell);
    EXPECT_EQ(Backend().RetraceWaits(), 0);
    EXPECT_TRUE(Backend().Waits().empty());
    EXPECT_TRUE(Screen().Pixels() == before);
  }
}

TEST_F(HomeTest, BumpingIntoACastlePersonTalksFromTheLeadersOwnFile) {
  struct Case {
    int16_t code;
    const char* file;
    const char* label;
  };
  const Case cases[] = {
      {63, "NGuard.TXT", "GUARD"},     {58, "NKing.TXT", "KING"},
      {59, "NCastle.TXT", "SERVANT"},  {60, "NCastle.TXT", "SERVANT"},
      {61, "NCastle.TXT", "SERVANT"},  {62, "NCastle.TXT", "SERVANT"},
      {40, "NPeasant.TXT", "PEASANT"},
  };
  const struct {
    const char* key;
    int16_t cell;
  } sides[] = {{"up", 34}, {"right", 45}, {"down", 54}, {"left", 43}};
  // The seven people take the four sides in turn, so each direction of bumping is tried at least
  // once: the fifth, code 61, is again above the walker.
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const auto& side = sides[i % 4];
    SCOPED_TRACE(c.code);
    // All eight pages open with the same line, so the check holds whichever page is shown. The
    // name after "People like " is not in the file: the talk adds the leader's.
    WriteSpeech(c.file, "People like ");
    WriteScreen(5, ScreenOf(1, {{side.cell, c.code}}));
    // The first talk of the visit already has the leader's initial.
    EXPECT_FALSE(WalkFrom(5, 44, side.key));
    EXPECT_EQ(Castle().Walker.cell, 44);
    EXPECT_EQ(Backend().RetraceWaits(), 0);
    EXPECT_EQ(Castle().SpeechPrefix, "N");
    EXPECT_TRUE(ShowsText(std::string(c.label) + ":People like Name1", 12, Castle().PanelTop + 2));
  }
}

TEST_F(HomeTest, OtherCodesAbove27AreRefusedAndStoresOnlyWalkedOn) {
  for (int16_t code = 28; code <= 69; ++code) {
    // People are left out because bumping into them opens the talk panel, which would change the
    // pixels compared below.
    if (home::CastlePerson(code)) continue;
    SCOPED_TRACE(code);
    WriteScreen(7, ScreenOf(1, {{44, code}}));
    ASSERT_FALSE(WalkFrom(7, 54, ""));
    const auto before = Screen().Pixels();
    EXPECT_FALSE(WalkFrom(7, 54, "up"));
    EXPECT_EQ(Castle().Walker.cell, 54);
    EXPECT_EQ(Backend().RetraceWaits(), 0);
    EXPECT_TRUE(Screen().Pixels() == before);
  }
  for (int16_t code : {1, 10, 27, 7, 8, 12, 13, 18, 19}) {
    SCOPED_TRACE(code);
    WriteScreen(7, ScreenOf(1, {{44, code}}));
    EXPECT_FALSE(WalkFrom(7, 54, "up"));
    EXPECT_EQ(Castle().Walker.cell, 44);
    EXPECT_EQ(Castle().CurrentMapFile, "Test7.MAP");
    EXPECT_EQ(Backend().RetraceWaits(), 30);
  }
}

TEST_F(HomeTest, ABuildingOpensItsInteriorAndIsLeftOntoTheScreenItStandsOn) {
  struct Case {
    int16_t code;
    const char* interior;
    const char* speechKind;
  };
  const Case cases[] =
      {
          {9, "GHosp.Map", "Hospital"},  {20, "SHosp.Map", "Hospital"},
          {15, "DHosp.Map", "Hospital"}, {5, "GChurch.Map", "Church"},
          {6, "GChurch.Map", "Church"},  // the picture of a church is a church here too
          {21, "SChurch.Map", "Church"}, {14, "DChurch.Map", "Church"},
          {3, "GHouse.Map", "Talk"},     {4, "GHouse.Map", "Talk"},
          {16, "SHouse.Map", "Talk"},    {17, "SHouse.Map", "Talk"},
          {11, "DHouse.Map", "Talk"},
      };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    WriteScreen(5, ScreenOf(1, {{44, c.code}}));
    WriteMap(c.interior, ScreenOf(41));
    // The building is entered by walking onto its cell, 54 - 10 = 44. The second walk adds a step
    // down, which leaves through the door and puts the walker back on cell 44 of screen 5, not on
    // the cell it came from.
    EXPECT_FALSE(WalkFrom(5, 54, "up"));
    EXPECT_EQ(Castle().CurrentMapFile, c.interior);
    EXPECT_EQ(Castle().SpeechKind, c.speechKind);
    EXPECT_EQ(CellColour(0), TileColour(41));
    EXPECT_FALSE(WalkFrom(5, 54, "up down"));
    EXPECT_EQ(Castle().CurrentMapFile, "Test5.MAP");
    EXPECT_EQ(Castle().Walker.cell, 44);
    EXPECT_EQ(CellColour(44), kFrontColour);
    EXPECT_EQ(CellColour(0), TileColour(1));
    EXPECT_TRUE(ShowsText("Fasdar", 130, 1, 30));
  }
}

TEST_F(HomeTest, ThePeopleInABuildingSpeakFromTheTownsFilesUntilTheNextTalkOutside) {
  // A guard above the walker, a house to its right with a villager inside above the door.
  WriteScreen(7, ScreenOf(1, {{34, 63}, {45, 3}}));
  WriteMap("GHouse.Map", ScreenOf(41, {{44, 36}}));
  WriteSpeech("NGuard.TXT");
  // Up talks to the guard and sets the prefix to N, Enter ends the talk, right enters the house
  // and up meets the villager. The empty prefix afterwards shows that the talk indoors cleared it.
  EXPECT_FALSE(WalkFrom(7, 44, "up enter right up"));
  EXPECT_EQ(Castle().SpeechPrefix, "");
  EXPECT_TRUE(ShowsText("VILLAGER:Welcome to Fasdar.", 12, Castle().PanelTop + 2));
  // The same walk goes on: Enter ends the villager's talk, down leaves onto cell 45, left returns
  // to cell 44 and up meets the guard again, which sets the prefix anew.
  EXPECT_FALSE(WalkFrom(7, 44, "up enter right up enter down left up"));
  EXPECT_EQ(Castle().SpeechPrefix, "N");
  EXPECT_TRUE(ShowsText("GUARD:Greetings.", 12, Castle().PanelTop + 2));
}

TEST_F(HomeTest, TheSpeechPrefixIsTheLeadersInitialAndNamesAFileOfTheGameFolderOnly) {
  struct Case {
    const char* name;
    const char* prefix;
    const char* error;  // of the talk to the guard
  };
  // A name that starts with a blank gives no prefix, so the guard speaks from Guard.TXT. The last
  // two would make /Guard.TXT and .Guard.TXT, which are refused as file names.
  const Case cases[] = {
      {"Name1", "N", "no error"},
      {" Lead", "", "no error"},
      {"/etc", "/", "Bad file name"},
      {".Lead", ".", "Bad file name"},
  };
  WriteScreen(7, ScreenOf(1, {{44, 63}}));
  WriteSpeech("NGuard.TXT");
  WriteSpeech("Guard.TXT");
  const std::string table = Read("Init.DAT");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string changed = table;
    // Each case starts from the untouched table, so the quoted name is there to be found. The
    // length 7 covers its five characters and both quotes.
    changed.replace(changed.find("\"Name1\""), 7, "\"" + std::string(c.name) + "\"");
    Write("Init.DAT", changed);
    EXPECT_EQ(testing_support::ErrorOf([&] { WalkFrom(7, 54, "up"); }), c.error);
    // The castle's state outlives a run-time error, so the prefix can be checked after the failed
    // talks as well.
    EXPECT_EQ(Castle().SpeechPrefix, c.prefix);
  }
}

TEST_F(HomeTest, ThePartyMenuOpensAgainOverTheCastleUntilCancelThenTheWalkGoesOn) {
  WriteScreen(7, ScreenOf(22));
  // STATUS: the leader's sheet and its key; the menu comes back over the castle drawn again.
  EXPECT_FALSE(WalkFrom(7, 44, "space enter enter enter text:x"));
  EXPECT_TRUE(ShowsText("STATUS", 120, 45, 30));
  EXPECT_TRUE(ShowsText("Fasdar", 130, 1, 30));
  EXPECT_EQ(CellColour(0), TileColour(22));
  // Up from STATUS is CANCEL: the walker is drawn where it stood and walks on.
  EXPECT_FALSE(WalkFrom(7, 44, "space up enter up"));
  // MenuChoice still holds the choice that closed the menu. The last key then walks from cell 44
  // to 44 - 10 = 34, and the cell left behind gets its tile back.
  EXPECT_EQ(Castle().MenuChoice, home::kPartyMenuCancel);
  EXPECT_EQ(Castle().Walker.cell, 34);
  EXPECT_EQ(CellColour(34), kFrontColour);
  EXPECT_EQ(CellColour(44), TileColour(22));
}

}  // namespace
}  // namespace home_test
