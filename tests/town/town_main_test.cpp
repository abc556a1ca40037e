/*
 * Starts the town program with an empty key script, so that what start-up alone leaves on screen,
 * in the state and in the files can be checked.
 */
#include "town/town_main.h"

#include <gtest/gtest.h>

#include "tests/support/error_text.h"
#include "tests/town/town_fixture.h"

namespace town_test {
namespace {

using place_test::kFrontColour;
using place_test::TileColour;

TEST_F(TownTest, TheTownOfThePlaceRequestIsShownWithTheWalkerOnCell54) {
  // A hospital on cell 54 does not open on arrival.
  WriteTown(ScreenOf(1, {{54, 9}, {0, 36}}));
  town::Town& t = RunUntilKeysEnd("");
  EXPECT_EQ(t.TownName, "Testburg");
  EXPECT_EQ(t.CurrentMapFile, "Testburg.MAP");
  // Cell 54 is column 4 of row 5 on a map ten cells wide: x = 10 + 4 * 30 = 130, y = 10 + 5 * 30 =
  // 160.
  EXPECT_EQ(t.Walker, (common::Position{0, 54, 130, 160}));
  EXPECT_TRUE(ShowsText("Testburg", 130, 1, 30));
  EXPECT_EQ(CellColour(0), TileColour(36));
  EXPECT_EQ(CellColour(54), kFrontColour);
  EXPECT_EQ(t.SpeechKind, "");
  EXPECT_EQ(t.WalkLoop, 1);
}

TEST_F(TownTest, StartUpWritesBackTheFilesOfEveryPartyMember) {
  WriteParty({{1}, {2}, {3}});
  // Files as another writer might have left them: line feeds, strings without quotes.
  for (int k = 1; k <= 4; ++k)
    Write("Stem" + std::to_string(k) + "1.SAV", "30,30,10,10,65,70,9,6,Club,Cloth,0,1,100,100,3\n");
  Write("Game1.SAV", "1,2,3,0,0,0\n34,32,70,100\n");
  RunUntilKeysEnd("");
  const std::string canonical = "30,30,10,10,65,70,9,6,\"Club\",\"Cloth\",0,1,100,100,3\r\n";
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(Read("Stem" + std::to_string(k) + "1.SAV"), canonical);
  // Character 4 is not in the party, so its file keeps the bare strings and the line feed.
  EXPECT_EQ(Read("Stem41.SAV"), "30,30,10,10,65,70,9,6,Club,Cloth,0,1,100,100,3\n");
  EXPECT_EQ(Read("Game1.SAV"), "1,2,3,0,0,0\r\n34,32,70,100\r\n");
}

TEST_F(TownTest, AMissingOrEmptyPlaceRequestOrTownMapStopsTheProgram) {
  struct Case {
    const char* request;  // nullptr: no file
    const char* error;
  };
  // The third request can be read, but there is no Nowhere.MAP; the fourth is refused for the path
  // in its name.
  const Case cases[] = {
      {nullptr, "File not found"},
      {"", "Input past end of file"},
      {"\"Nowhere\"\r\n", "File not found"},
      {"\"../etc/passwd\"\r\n", "Bad file name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // Removing the file first gives the nullptr case no request at all, whatever the case before
    // wrote.
    std::filesystem::remove(folder.Path() / "TownName.Dat");
    if (c.request) Write("TownName.Dat", c.request);
    EXPECT_EQ(testing_support::ErrorOf([&] { RunUntilKeysEnd(""); }), c.error);
  }
}

}  // namespace
}  // namespace town_test
