/*
 * Checks when a dungeon gate is open and what stepping onto a dungeon tile does. The first test
 * asks world::GateOpen directly with tables of story values. The others write a slot and dungeon
 * records into the test folder and then run world::EnterDungeon, either on a World whose panel and
 * state can be read afterwards, or as the Zorv program to see which program it starts next. The
 * last test goes through world::Run instead, because a pending scene has to outlive one declined
 * entrance. Results are read back from Game1.SAV, TownName.Dat and CutScene.Dat.
 */
#include "world/dungeon_entrance.h"

#include <gtest/gtest.h>

#include "tests/world/world_fixture.h"
#include "world/program.h"

namespace world_test {
namespace {

using Programs = std::vector<std::string>;
using SV = std::array<int16_t, 8>;

// At derives the pixel corner from the cell: cell 44 is row 4, column 4, so x and y are both 130,
// and the slot line for this tile reads 30,44,130,130.
const common::Position kGate = At(30, 44);
const common::Position kInside = At(30, 45);
const common::Position kBack = At(44, 4);

TEST(DungeonGatesTest, EachGateOpensWithTheStoryAndClosesBehindIt) {
  struct Case {
    const char* name;
    SV sv;
    bool open;
  };
  const SV newGame{};
  const Case cases[] = {
      // A new game: only the Zodiac Cave, the passages and unknown names.
      {"Zodiac Cave", newGame, true},
      {"Misty Tower", newGame, false},
      {"The Apocalypse", newGame, false},
      {"Aboo's Cavern", newGame, false},
      {"Heftak Ruins", newGame, false},
      {"Masreth's Cave", newGame, false},
      {"Rezmus' Ruins", newGame, false},
      {"Viira's Tower", newGame, false},
      {"Tower of Infinite", newGame, false},
      {"Under Pass", newGame, true},
      {"Dungeon Pass", newGame, true},
      {"Far Cave", newGame, true},
      // Names are compared letter case included: this is no gated dungeon.
      {"misty tower", newGame, true},
      {"Zodiac Cave", {1, 0, 0, 0, 0, 0, 0, 0}, false},
      {"Misty Tower", {1, 0, 0, 0, 0, 0, 0, 0}, true},
      {"Misty Tower", {1, 1, 0, 0, 0, 0, 0, 0}, false},
      {"The Apocalypse", {1, 1, 0, 0, 0, 0, 0, 0}, true},
      {"The Apocalypse", {1, 1, 3, 0, 0, 0, 0, 0}, false},
      {"Aboo's Cavern", {1, 1, 1, 0, 0, 0, 0, 0}, true},
      // SV4 = 2 closes the Heftak Ruins and keeps Masreth's Cave shut.
      {"Heftak Ruins", {1, 1, 1, 1, 0, 0, 0, 0}, true},
      {"Heftak Ruins", {1, 1, 1, 2, 0, 0, 0, 0}, false},
      {"Masreth's Cave", {1, 1, 1, 2, 0, 0, 0, 0}, false},
      {"Aboo's Cavern", {1, 1, 1, 2, 0, 0, 0, 0}, true},
      {"Aboo's Cavern", {1, 1, 0, 2, 0, 0, 0, 0}, false},
      {"Aboo's Cavern", {1, 1, 3, 3, 0, 0, 0, 0}, false},
      {"Masreth's Cave", {1, 1, 3, 3, 0, 0, 0, 0}, true},
      {"Masreth's Cave", {1, 1, 3, 3, 1, 0, 0, 0}, false},
      {"Rezmus' Ruins", {1, 1, 3, 3, 1, 0, 0, 0}, true},
      {"Rezmus' Ruins", {1, 1, 3, 3, 1, 1, 0, 0}, false},
      {"Viira's Tower", {1, 1, 3, 3, 1, 1, 0, 0}, true},
      {"Tower of Infinite", {1, 1, 3, 3, 1, 1, -1, 0}, true},
      {"Tower of Infinite", {0, 0, 0, 0, 0, 0, 0, 9}, false},  // SV8 opens nothing
  };
  for (const Case& c : cases) {
    common::StoryValueTable sv;
    // The story table counts from 1 and the array from 0, so SV1 comes from c.sv[0] and SV8 from
    // c.sv[7].
    for (int i = 1; i <= 8; ++i) sv[i] = c.sv[static_cast<size_t>(i - 1)];
    EXPECT_EQ(world::GateOpen(c.name, sv), c.open)
        << c.name << " at " << c.sv[0] << c.sv[1] << c.sv[2] << c.sv[3] << c.sv[4] << c.sv[5]
        << c.sv[6] << c.sv[7];
  }
}

class DungeonEntranceTest : public WorldTest {
 protected:
  // Sector 30 is plain ground of tile 1 except for two dungeon tiles side by side, at the cells of
  // kGate and kInside.
  DungeonEntranceTest() { WriteSector(30, ScreenOf(1, {{44, 59}, {45, 56}})); }
  // EnterDungeon on the World, until it returns or the script is used up.
  world::World& EnterHere(std::string_view keys) {
    // The slot must be written before this call, since PrepareWalk loads the position from it.
    world::World& w = Start(keys);
    PrepareWalk(w);
    common::PlaceWalker(w, w.WorldPosition);
    // Whether the routine returned or ran out of keys is ignored here. With an empty script it
    // stops at the question, so the panel can still be examined.
    Runs([&w] { world::EnterDungeon(w); });
    return w;
  }
  std::string SlotPosition() {
    const std::string slot = Read("Game1.SAV");
    // Drops the first line of the slot and its two line-end characters, which leaves just the
    // position line.
    return slot.substr(slot.find("\r\n") + 2);
  }
};

TEST_F(DungeonEntranceTest, EnteringADungeonSavesItsReturnPositionAndStartsTheDungeonProgram) {
  WriteSlot({{1}, {2}}, kGate);
  WriteDungeons({{"Zodiac Cave", kGate, kBack, "ZOD", 3, 18}});
  EXPECT_EQ(RunAsWorld(&RoutineAtSlotPosition<world::EnterDungeon>, "enter"), 1);
  // The dungeon program follows directly because no scene is pending; compare The Apocalypse
  // below.
  EXPECT_EQ(Backend().ProgramsStarted(), (Programs{"Zorv.GAM", "Cave.GAM"}));
  EXPECT_EQ(Read("TownName.Dat"), "\"Zodiac Cave\",\"ZOD\",3\r\n");
  // The saved position is the record's way back, 44/4, and no longer the gate tile 30/44.
  EXPECT_EQ(SlotPosition(), "44,4,130,10\r\n");
}

TEST_F(DungeonEntranceTest, ClosedOrForeignEntrancesSayThePassageIsBlocked) {
  struct Case {
    const char* what;
    int16_t leader;
    Dungeon dungeon;
    SV sv{};
    bool blocked;
  };
  const Case cases[] = {
      {"a closed gate", 1, {"Misty Tower", kGate, kBack}, {}, true},
      {"another leader required", 1, {"Zodiac Cave", kGate, kBack, "ZOD", 3, 5}, {}, true},
      {"the leader required", 5, {"Zodiac Cave", kGate, kBack, "ZOD", 3, 5}, {}, false},
      {"any leader", 5, {"Zodiac Cave", kGate, kBack, "ZOD", 3, 18}, {}, false},
      // Whoever leads, the story's progress is the hero's file of the slot.
      {"progress read for another leader", 5, {"Zodiac Cave", kGate, kBack}, {1}, true},
      // No record for this tile: the last one read lies in another sector.
      {"no record", 1, {"Zodiac Cave", At(31, 44), kBack}, {}, true},
      {"a return outside the world", 1, {"Under Pass", kGate, {239, 4, 130, 10}}, {}, true},
  };
  // A case is blocked by its gate, its required leader, a missing record or a bad return position.
  // The fifth case has SV1 = 1, which closes the Zodiac Cave even though character 5 leads.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteSlot({{c.leader}}, kGate);
    WriteStoryValues(c.sv);
    WriteDungeons({c.dungeon});
    world::World& w = EnterHere("");
    EXPECT_EQ(PanelLine(w, 0, "The passage is blocked!"), c.blocked);
    // The cases that are let through all use the Zodiac Cave, so one fixed name is enough for both
    // outcomes.
    EXPECT_EQ(PanelLine(w, 0, "This is Zodiac Cave."), !c.blocked);
    // The tile is saved as the position either way.
    EXPECT_EQ(SlotPosition(), "30,44,130,130\r\n");
  }
}

TEST_F(DungeonEntranceTest, UnderPassMovesThePartyAtOnceAndSavesIt) {
  WriteSlot({{1}, {2}}, kGate);
  WriteDungeons({{"Under Pass", kGate, kBack, "UP", 1, 18}});
  Write("TownName.Dat", "\"old\"\r\n");
  // The one key in the script is bait: a question or message would use it up, and the check below
  // would notice.
  world::World& w = EnterHere("text:x");
  EXPECT_EQ(w.WorldPosition, kBack);
  EXPECT_EQ(SlotPosition(), "44,4,130,10\r\n");
  EXPECT_FALSE(Backend().ScriptUsedUp());  // no question, no message
  EXPECT_EQ(Read("TownName.Dat"), "\"old\"\r\n");
}

TEST_F(DungeonEntranceTest, TheApocalypseAsksForItsSceneBeforeTheQuestion) {
  WriteSlot({{1}}, kGate);
  // SV2 = 1 opens The Apocalypse and SV3 = 1 does not yet close it; 3 would.
  WriteStoryValues({1, 1, 1, 0, 0, 0, 0, 0});
  WriteDungeons({{"The Apocalypse", kGate, kBack, "APO", 7, 18}});
  // Without keys the run ends at the question, so the scene file and the pending mark checked
  // below were set before any answer was given.
  world::World& w = EnterHere("");
  EXPECT_TRUE(PanelLine(w, 0, "This is The Apocalypse."));
  EXPECT_EQ(Read("CutScene.Dat"), "\"Daithen3\",1\r\n");
  EXPECT_EQ(w.CutScenePending, 1);

  // The first run left the slot on the gate tile, so this run meets the same entrance again. Once
  // accepted, the scene program starts in place of the dungeon program, while TownName.Dat already
  // names the dungeon.
  EXPECT_EQ(RunAsWorld(&RoutineAtSlotPosition<world::EnterDungeon>, "enter"), 1);
  EXPECT_EQ(Backend().ProgramsStarted(), (Programs{"Zorv.GAM", "CutScene.GAM"}));
  EXPECT_EQ(Read("TownName.Dat"), "\"The Apocalypse\",\"APO\",7\r\n");
}

TEST_F(DungeonEntranceTest, ADeclinedSceneComesAtTheNextDungeonOfTheSameRun) {
  // The Apocalypse above the walker, the Zodiac Cave to the right of it.
  WriteSlot({{1}}, At(30, 54));
  // SV1 = 0 keeps the Zodiac Cave open while SV2 = 1 opens The Apocalypse, so both gates can be
  // met in one run.
  WriteStoryValues({0, 1, 1, 0, 0, 0, 0, 0});
  WriteDungeons({{"The Apocalypse", kGate, kBack, "APO", 7, 18},
                 {"Zodiac Cave", kInside, kBack, "ZOD", 3, 18}});
  // Up steps from cell 54 onto 44, down and enter decline, right steps onto 45, and the last enter
  // accepts. It has to be a single run, since the pending mark is kept in the World.
  EXPECT_EQ(RunAsWorld(&world::Run, "up down enter right enter"), 1);
  EXPECT_EQ(Backend().ProgramsStarted(), (Programs{"Zorv.GAM", "CutScene.GAM"}));
  EXPECT_EQ(Read("TownName.Dat"), "\"Zodiac Cave\",\"ZOD\",3\r\n");
  EXPECT_EQ(Read("CutScene.Dat"), "\"Daithen3\",1\r\n");
}

}  // namespace
}  // namespace world_test
