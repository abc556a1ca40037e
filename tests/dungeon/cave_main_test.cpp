#include "dungeon/cave_main.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "dungeon/program.h"
#include "tests/common/game_fixture.h"
#include "tests/dungeon/dungeon_fixture.h"
#include "tests/support/error_text.h"

namespace dungeon_test {
namespace {

using testing_support::ErrorOf;

TEST_F(DungeonTest, SetupNamesTheHundredScreensByThePrefix) {
  dungeon::Dungeon& d = Start("");
  dungeon::DungeonSetup(d);
  EXPECT_EQ(d.DungeonName, kDungeonName);
  EXPECT_EQ(d.ScreenPrefix, kPrefix);
  EXPECT_EQ(d.DungeonLevel, kLevel);
  EXPECT_EQ(d.ScreenNameTable[0], "TC00.MAP     ");
  EXPECT_EQ(d.ScreenNameTable[9], "TC09.MAP     ");
  EXPECT_EQ(d.ScreenNameTable[10], "TC10.MAP     ");
  EXPECT_EQ(d.ScreenNameTable[99], "TC99.MAP     ");
  EXPECT_EQ(d.CharacterTable[17].Name, "Name17  ");
  // Screen s is drawn from entry s - 1: the entrance screen 95 from "TC94.MAP".
  d.DungeonScreen = 95;
  dungeon::SetDungeonScreen(d);
  EXPECT_EQ(d.CurrentMapFile, "TC94.MAP");
  EXPECT_TRUE(ShowsText(kDungeonName, 110, 1, 30));
}

TEST_F(DungeonTest, EveryVisitStartsOnScreen95WithTheWalkerOnCell54) {
  WriteScreen(95, ScreenOf(kFloor, {{0, 20}, {59, 21}}));
  WriteSlot({1, 2}, 300);
  const std::string slot = Read("Game1.SAV"), member = Read("Stem11.SAV"),
                    items = Read("Item1.SAV");
  EXPECT_EQ(RunCave(""), 3);
  EXPECT_EQ(ProgramsStarted(), (Programs{"Cave.GAM"}));
  EXPECT_EQ(Screen().Point(15, 15), TileColour(20));
  EXPECT_EQ(Screen().Point(295, 175), TileColour(21));
  EXPECT_EQ(CellColour(54), kFrontColour);
  EXPECT_TRUE(ShowsText(kDungeonName, 110, 1, 30));
  EXPECT_EQ(Screen().Point(2, 100), 38);  // the frame
  // The slot, the leader and the items are written back as read: the slot keeps the dungeon's
  // return position.
  EXPECT_EQ(Read("Game1.SAV"), slot);
  EXPECT_EQ(Read("Stem11.SAV"), member);
  EXPECT_EQ(Read("Item1.SAV"), items);
}

TEST_F(DungeonTest, StepsDownBelowTheBottomRowLeaveForTheWorldWritingNothing) {
  struct Case {
    const char* what;
    void (*program)(platform::Machine&);
    std::vector<std::string> rewrites;
  };
  // SaveMember writes the SlotFile again before the member.
  const std::vector<std::string> startUp{"Item1.SAV", "Game1.SAV", "Game1.SAV", "Stem11.SAV"};
  const Case cases[] = {
      {"from the entrance", &dungeon::Run, startUp},
      {"from screen 100", &CaveFrom<100, 55>, {}},
      // Screen 90 has no screen 100 below it: it leaves the dungeon too.
      {"from screen 90", &CaveFrom<90, 55>, {}},
  };
  WriteScreen(90, ScreenOf(kFloor));
  WriteScreen(100, ScreenOf(kFloor));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fixture::RewriteLog rewrites(folder.Path());
    EXPECT_EQ(RunAsCave(c.program, "down"), 1);  // the world is left out of the fixture
    EXPECT_EQ(ProgramsStarted(), (Programs{"Cave.GAM", "Zorv.GAM"}));
    // Only the start-up's rewrites, which write the files back as they were read.
    EXPECT_EQ(rewrites.Take(), c.rewrites);
  }
}

TEST_F(DungeonTest, MissingOrUnsafeFilesStopTheProgramWithTheirError) {
  struct Case {
    const char* what;
    std::string request;  // the PlaceRequest; empty: none
    const char* error;
  };
  const Case cases[] = {
      {"no PlaceRequest", "", "File not found"},
      {"no map of the entrance screen", "\"Deep Cave\",\"DC\",3\r\n", "File not found"},
      // A prefix that would lead out of the game folder never reaches the file system.
      {"a prefix with a path", "\"Test Cave\",\"../TC\",3\r\n", "Bad file name"},
      {"a request cut short", "\"Test Cave\",\"TC\"\r\n", "Input past end of file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.request.empty())
      std::filesystem::remove(folder.Path() / "TownName.Dat");
    else
      Write("TownName.Dat", c.request);
    dungeon::Dungeon& d = Start("");
    EXPECT_EQ(ErrorOf([&d] { dungeon::CaveMain(d); }), c.error);
  }
}

}  // namespace
}  // namespace dungeon_test
