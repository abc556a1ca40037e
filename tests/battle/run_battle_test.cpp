#include "battle/run_battle.h"

#include <gtest/gtest.h>

#include "common/random.h"
#include "common/save_slot_files.h"
#include "tests/battle/battle_fixture.h"

namespace battle_test {
namespace {

constexpr const char* kRun = "down down down enter ";

class RunBattleTest : public BattleTest {
 protected:
  // Every array at rest, as the next battle expects it.
  void ExpectAtRest() {
    EXPECT_EQ(b.BattleTurn, 1);
    EXPECT_EQ(b.BattlePhase, 0);
    EXPECT_EQ(b.GroupSize, 0);
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(b.EnemyAlive[k] + b.EnemySkip[k] + b.MemberBoost[k] + b.MemberShield[k] +
                    b.MemberQuicken[k] + b.EnemySilence[k],
                0);
    }
  }
  // The screen map and the walker are back.
  void ExpectWalkBack(uint8_t floor) {
    EXPECT_EQ(CentreOf(10, 70), floor);
    EXPECT_EQ(CentreOf(walker.x, walker.y), kFrontColour);
    EXPECT_EQ(Screen().Point(2, 100), 38);  // the frame
  }
};

TEST_F(RunBattleTest, TheEnemiesActAfterThePartyAndTheVictoryPictureComesAtTheEnd) {
  Stats slow;
  slow.agility = 0;
  WriteParty({slow});
  // A failed escape, the enemy's blow, then a blow that fells it and a key for the rewards.
  common::Module& m = Start(std::string(kRun) + "enter enter text:x");
  Foe foe = Feeble(100);
  foe.attack = 15;
  SetEnemies(foe, 1);
  b.MemberBoost[1] = 1;
  battle::RunBattle(m, b, Ground());
  EXPECT_TRUE(Backend().ScriptUsedUp());
  EXPECT_LT(Member(1).HP, 40);
  // Faded in on the victory picture's palette and out again, then the game's palette is back.
  EXPECT_EQ(Backend().FramesShown(), 128);
  EXPECT_EQ(Screen().GetPaletteEntry(9).red, 20);
  ExpectAtRest();
  ExpectWalkBack(kGrassColour);
}

TEST_F(RunBattleTest, AnEscapeShowsNoVictoryAndLeavesTheBattleAtRest) {
  Stats quick;
  quick.agility = 200;
  WriteParty({quick});
  common::Module& m = Start(kRun);
  SetEnemies(Feeble(100), 3);
  b.MemberQuicken[1] = 1;
  b.EnemySkip[2] = 1;
  battle::RunBattle(m, b, Ground());
  EXPECT_TRUE(Backend().ScriptUsedUp());
  EXPECT_EQ(Backend().FramesShown(), 0);
  EXPECT_EQ(Member(1).HP, 40);
  ExpectAtRest();
  ExpectWalkBack(kGrassColour);
}

TEST_F(RunBattleTest, TheDungeonsFormDrawsItsOwnTilesAndItsNameAgain) {
  Stats quick;
  quick.agility = 200;
  WriteParty({quick});
  common::Module& m = Start(std::string("snap:dungeon_battle ") + kRun);
  SetEnemies(Feeble(100), 1);
  battle::RunBattle(m, b, Ground(battle::DungeonForm("Zodiac Cave", 2)));
  ExpectWalkBack(kDungeonFloorColour);
  EXPECT_TRUE(ShowsText("Zodiac Cave", 110, 1, 30));
}

TEST_F(RunBattleTest, OneRollInEightOfTheClockSeededDrawBringsABattle) {
  Stats quick;
  quick.agility = 200;
  WriteParty({quick});
  bool sawBattle = false, sawNone = false;
  for (int i = 0; i < 200 && !(sawBattle && sawNone); ++i) {
    const double clock = 12 * 3600.0 + i * 0.3;
    common::Module& m = Start(kRun, clock);
    common::Random oracle;
    oracle.Reseed(m.machine.Timer());
    const bool battle = oracle.Choose(8) == 5;
    SCOPED_TRACE(clock);
    battle::EncounterCheck(m, b, Ground());
    // A battle takes the escape's keys and draws the walk again; no battle takes nothing.
    EXPECT_EQ(Backend().ScriptUsedUp(), battle);
    if (battle) ExpectWalkBack(kGrassColour);
    ExpectAtRest();
    (battle ? sawBattle : sawNone) = true;
  }
  EXPECT_TRUE(sawBattle && sawNone);
}

}  // namespace
}  // namespace battle_test
