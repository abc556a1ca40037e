#include "world/world_main.h"

#include <gtest/gtest.h>

#include "tests/world/world_fixture.h"
#include "world/program.h"

namespace world_test {
namespace {

using Programs = std::vector<std::string>;

class WorldMainTest : public WorldTest {
 protected:
  std::vector<std::string> SlotFiles() {
    return {Read("Game1.SAV"), Read("Item1.SAV"), Read("Stem11.SAV"), Read("Stem21.SAV")};
  }
  std::string SlotPosition() {
    const std::string slot = Read("Game1.SAV");
    return slot.substr(slot.find("\r\n") + 2);
  }
};

TEST_F(WorldMainTest, SectorsAreDrawnFromTheirMapFiles) {
  world::World& w = Start("");
  world::LoadWorldTables(w);
  EXPECT_EQ(w.ScreenNameTable[0], "WORLD000.MAP ");
  const std::pair<int16_t, const char*> cases[] = {
      {1, "WORLD000.MAP"}, {14, "WORLD013.MAP"}, {15, "WORLD014.MAP"}, {238, "WORLD237.MAP"}};
  for (const auto& [sector, file] : cases) {
    w.WorldPosition.sector = sector;
    world::SetWorldScreen(w);
    EXPECT_EQ(w.CurrentMapFile, file);
  }
}

TEST_F(WorldMainTest, StartUpRewritesTheSlotUnchangedAndShowsTheSectorWithTheLeader) {
  WriteSlot({{1}, {2}}, At(30, 54));
  WriteSector(30, ScreenOf(1, {{0, 5}}));
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    const std::vector<std::string> before = SlotFiles();
    // The run ends when the walker asks for its first key.
    EXPECT_EQ(RunAsWorld(&world::Run, ""), 3);
    EXPECT_EQ(SlotFiles(), before);
    EXPECT_EQ(CellColour(54), kFrontColour);
    EXPECT_EQ(CellColour(0), TileColour(5));
    EXPECT_EQ(Screen().Point(2, 100), 38);
  }
}

TEST_F(WorldMainTest, AStartOutsideTheWorldPutsThePartyOnTheLeadersCastle) {
  WriteManors({{At(12, 3), "Fasdar", 1, "Daithen"}, {At(30, 23), "Brae", 5, "Brae"}});
  WriteSector(30, ScreenOf(1));
  const common::Position cases[] = {
      {0, 0, 10, 190},     // a new game led by another character than the hero
      {239, 5, 160, 10},   // past the last sector
      {30, 60, 130, 160},  // a cell off the screen
  };
  for (const common::Position& at : cases) {
    SCOPED_TRACE(std::to_string(at.sector) + "/" + std::to_string(at.cell));
    WriteSlot({{5}}, at);
    EXPECT_EQ(RunAsWorld(&world::Run, ""), 3);
    EXPECT_EQ(SlotPosition(), "30,23,100,70\r\n");
    EXPECT_EQ(CellColour(23), kFrontColour);
  }
  // With no castle of its own either, the leader stands nowhere: a clear stop.
  WriteSlot({{7}}, {0, 0, 10, 190});
  EXPECT_EQ(RunAsWorld(&world::Run, ""), 1);
}

TEST_F(WorldMainTest, AStepOntoATownFromStartUpHandsOverToTheTownProgram) {
  WriteSlot({{1}}, At(30, 54));
  WriteSector(30, ScreenOf(1, {{44, 38}}));
  WriteTowns({{At(30, 44), "Fasdar"}});
  EXPECT_EQ(RunAsWorld(&world::Run, "up enter"), 1);
  EXPECT_EQ(Backend().ProgramsStarted(), (Programs{"Zorv.GAM", "Town.GAM"}));
  EXPECT_EQ(Read("TownName.Dat"), "\"Fasdar\"\r\n");
  EXPECT_EQ(SlotPosition(), "30,44,130,130\r\n");
}

TEST_F(WorldMainTest, AfterADeclinedEntranceOrASectorChangeTheNextSectorIsDrawn) {
  WriteSlot({{1}}, At(30, 4));
  WriteSector(30, ScreenOf(1, {{14, 38}}));
  WriteSector(16, ScreenOf(3));
  WriteTowns({{At(30, 14), "Fasdar"}});
  // Down onto the town, decline, then up twice: back on cell 4 and over the edge into sector 16.
  EXPECT_EQ(RunAsWorld(&world::Run, "down down enter up" + kWinAnyBattle + "up"), 3);
  EXPECT_EQ(CellColour(0), TileColour(3));
  EXPECT_EQ(CellColour(54), kFrontColour);
}

}  // namespace
}  // namespace world_test
