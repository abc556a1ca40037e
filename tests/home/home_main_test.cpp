/*
 * Checks the castle's start-up: what it takes from the place request, where it puts the walker,
 * which save files it writes back and with which errors it stops. The tests prepare files, run the
 * main code until the keys end, then look at the state, the screen or the files. With an empty key
 * script the run ends at the walk's first wait for a key, so what is seen is the start-up's work.
 */
#include "home/home_main.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/home/home_fixture.h"
#include "tests/support/error_text.h"

namespace home_test {
namespace {

using place_test::kFrontColour;
using place_test::TileColour;

TEST_F(HomeTest, TheCastleOfThePlaceRequestStartsOnScreen7Cell54) {
  // A hospital on cell 54 does not open on arrival.
  WriteScreen(7, ScreenOf(22, {{54, 9}, {0, 63}}));
  home::Home& h = RunUntilKeysEnd("");
  EXPECT_EQ(h.Caption, "Fasdar");
  EXPECT_EQ(h.ScreenStem, "Test");
  // The table's names carry four trailing blanks, while CurrentMapFile holds the name without
  // them.
  for (int16_t screen = 0; screen <= 8; ++screen)
    EXPECT_EQ(h.ScreenNameTable[screen], "Test" + std::to_string(screen) + ".MAP    ");
  EXPECT_EQ(h.HomeScreen, 7);
  EXPECT_EQ(h.CurrentMapFile, "Test7.MAP");
  // Cell 54 is column 4 of row 5, so x = 10 + 30 * 4 = 130 and y = 10 + 30 * 5 = 160.
  EXPECT_EQ(h.Walker, (common::Position{0, 54, 130, 160}));
  EXPECT_TRUE(ShowsText("Fasdar", 130, 1, 30));
  EXPECT_EQ(CellColour(0), CastleTileColour(63));
  EXPECT_EQ(CellColour(1), TileColour(22));
  EXPECT_EQ(CellColour(54), kFrontColour);
  EXPECT_EQ(h.SpeechPrefix, "");
  EXPECT_EQ(h.WalkLoop, 1);
}

TEST_F(HomeTest, StartUpWritesBackTheLeadersMemberFileOnly) {
  WriteParty({{1}, {2}});
  // Files as another writer might have left them: line feeds, strings without quotes.
  for (int k = 1; k <= 2; ++k)
    Write("Stem" + std::to_string(k) + "1.SAV", "1,30,10,10,65,70,9,6,Club,Cloth,0,1,100,100,3\n");
  Write("Game1.SAV", "1,2,0,0,0,0\n21,13,100,40\n");
  RunUntilKeysEnd("");
  // Quotes and CR LF show that the leader's file was written anew, while the second member's keeps
  // its bare form. The slot file is written back too, as its line ends show.
  EXPECT_EQ(Read("Stem11.SAV"), "1,30,10,10,65,70,9,6,\"Club\",\"Cloth\",0,1,100,100,3\r\n");
  EXPECT_EQ(Read("Stem21.SAV"), "1,30,10,10,65,70,9,6,Club,Cloth,0,1,100,100,3\n");
  EXPECT_EQ(Read("Game1.SAV"), "1,2,0,0,0,0\r\n21,13,100,40\r\n");
}

TEST_F(HomeTest, AMissingOrShortPlaceRequestOrScreenStopsTheProgram) {
  struct Case {
    const char* request;  // nullptr: no file
    const char* error;
  };
  const Case cases[] = {
      {nullptr, "File not found"},
      {"\"Fasdar\"\r\n", "Input past end of file"},
      {"\"Fasdar\",\"Nowhere\"\r\n", "File not found"},
      // The stem names files in the game folder only.
      {"\"Fasdar\",\"../Test\"\r\n", "Bad file name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // The case before may have left a request, and the nullptr case needs the file absent.
    std::filesystem::remove(folder.Path() / "TownName.Dat");
    if (c.request) Write("TownName.Dat", c.request);
    EXPECT_EQ(testing_support::ErrorOf([&] { RunUntilKeysEnd(""); }), c.error);
  }
  Write("TownName.Dat", "\"Fasdar\",\"Test\"\r\n");
  std::filesystem::remove(folder.Path() / "Test4.MAP");
  // A map is read when its screen is entered, not at start-up. Five steps up take the walker from
  // cell 54 to cell 4, still on screen 7; the sixth crosses to screen 4 and needs the removed
  // file.
  EXPECT_EQ(testing_support::ErrorOf([&] { RunUntilKeysEnd("up up up up up"); }), "no error");
  EXPECT_EQ(testing_support::ErrorOf([&] { RunUntilKeysEnd("up up up up up up"); }),
            "File not found");
}

}  // namespace
}  // namespace home_test
