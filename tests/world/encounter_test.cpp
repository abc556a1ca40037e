/*
 * Checks that world::EncounterCheck starts a battle depending on a draw seeded from the clock, and
 * that the walking screen returns afterwards. DrawAt predicts the draw for a given clock, the
 * tests search for clocks with the outcome they need, and a fresh World started at that same clock
 * must agree.
 */
#include "world/encounter.h"

#include <gtest/gtest.h>

#include "common/random.h"
#include "platform/runtime_error.h"
#include "tests/world/world_fixture.h"

namespace world_test {
namespace {

class EncounterTest : public WorldTest {
 protected:
  EncounterTest() {
    WriteSlot({{1}}, At(30, 24));
    WriteSector(30, SectorOf(1));
  }
  // The draw of 1..8 that a reseed from this run's clock gives from the program's start seed.
  int DrawAt(double clock) {
    world::World& w = Start("", clock);
    common::Random oracle;
    // The generator must be new for each clock, as the result depends on its start seed as well as
    // on the timer.
    oracle.Reseed(w.machine.Timer());
    return oracle.Choose(8);
  }
};

TEST_F(EncounterTest, ABattleComesExactlyWhenTheClockSeededDrawIsFive) {
  // Clocks a few ticks apart until both outcomes have been seen.
  bool sawBattle = false, sawNone = false;
  for (int i = 0; i < 400 && !(sawBattle && sawNone); ++i) {
    const double clock = 12 * 3600.0 + i * 0.3;
    const bool battle = DrawAt(clock) == 5;
    // Skips an outcome already checked, so the costlier run below happens once for each.
    if (battle ? sawBattle : sawNone) continue;
    SCOPED_TRACE(clock);
    world::World& w = Start("", clock);
    PrepareWalk(w);
    bool waitedForKey = false;
    try {
      // The script is empty, so a battle that waits for a key ends in RunEnded, while no battle
      // simply returns.
      world::EncounterCheck(w);
    } catch (const platform::RunEnded&) {
      waitedForKey = true;
    }
    EXPECT_EQ(waitedForKey, battle);
    if (battle) {
      EXPECT_TRUE(PanelLine(w, 0, "Battles are not built yet."));
      sawBattle = true;
    } else {
      sawNone = true;
    }
  }
  EXPECT_TRUE(sawBattle && sawNone);
}

TEST_F(EncounterTest, AfterTheBattleTheSectorAndTheWalkerAreBack) {
  double clock = 12 * 3600.0;
  for (int i = 0; i < 400 && DrawAt(clock) != 5; ++i) clock += 0.3;
  // The search also stops after 400 tries, so this makes sure a battle clock was really found.
  ASSERT_EQ(DrawAt(clock), 5);
  world::World& w = Start("text:x", clock);
  PrepareWalk(w);
  world::EncounterCheck(w);
  EXPECT_TRUE(Backend().ScriptUsedUp());
  EXPECT_EQ(Screen().Point(20, w.PanelTop + 20), TileColour(1));
  EXPECT_EQ(Screen().Point(w.WorldPosition.x + 15, w.WorldPosition.y + 15), kFrontColour);
}

}  // namespace
}  // namespace world_test
