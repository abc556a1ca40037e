/*
 * Key scripts drive the command menu and the member chooser over the fixture's battlefield. Each
 * case starts a new machine, sets up the enemies and draws the screen before the routine runs,
 * then compares the state it leaves. Checking that the script is used up catches a routine that
 * returns before it has read the keys meant for it.
 */
#include "battle/command_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_screen.h"
#include "battle/choosers.h"
#include "tests/battle/battle_fixture.h"

namespace battle_test {
namespace {

Stats With(int16_t hp, int16_t agility = 8) {
  Stats s;
  s.hp = hp;
  s.agility = agility;
  return s;
}

// A foe that no blow fells in a turn.
Foe Sturdy(int16_t agility = 50) {
  Foe foe;
  foe.maxHp = 500;
  foe.agility = agility;
  return foe;
}

using CommandMenuTest = BattleTest;

TEST_F(CommandMenuTest, ThePartyPhaseEndsInThePhaseItsLastTurnLeaves) {
  // The first Enter takes ATTACK, the menu's top entry, and the second the enemy under the cursor.
  // RUN is three entries further down.
  constexpr const char* kAttackFirst = "enter enter";
  constexpr const char* kRun = "down down down enter";
  struct Case {
    const char* what;
    std::vector<Stats> party;
    Foe foe;
    int enemies;
    std::string keys;
    int16_t phase, turn;
  };
  // The numbers keep the escapes free of chance, as each side adds a roll of 0 to 9: Agility 60
  // makes at least 60 against at most 59, and 0 makes at most 9 against 100. Where a phase ends by
  // itself, the turn stands one past the last slot, even if that member is dead.
  const std::vector<Case> cases = {
      {"the only member fells the last enemy: the enemies' phase comes first",
       {With(40)},
       Feeble(0),
       1,
       kAttackFirst,
       1,
       2},
      {"a member who is not the last fells the last enemy: the next turn finds them all dead",
       {With(40), With(40)},
       Feeble(0),
       1,
       kAttackFirst,
       2,
       2},
      {"a dead last member ends the phase", {With(40), With(0)}, Sturdy(), 1, kAttackFirst, 1, 3},
      {"a dead member's turn passes",
       {With(40), With(0), With(40)},
       Sturdy(),
       1,
       std::string(kAttackFirst) + " " + kAttackFirst,
       1,
       4},
      {"a member with ten Agility above the enemy's escapes",
       {With(40, 60)},
       Sturdy(50),
       1,
       kRun,
       0,
       1},
      {"a failed escape by the last member uses up its turn",
       {With(40, 0)},
       Sturdy(100),
       1,
       kRun,
       1,
       2},
      {"the space bar in the enemy choice gives the same member its turn again",
       {With(40, 60), With(40)},
       Sturdy(50),
       1,
       std::string("enter space ") + kRun,
       0,
       1},
      {"Enter on a dead enemy does nothing; the next is chosen with Right",
       {With(40)},
       Feeble(0),
       2,
       "enter enter enter right enter",
       1,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteParty(c.party);
    common::Module& m = Start(c.keys);
    SetEnemies(c.foe, c.enemies);
    // Enemy 2 is then the last one alive. Of the script's first three Enters, one opens the choice
    // and two fall on dead enemy 1.
    if (c.enemies == 2) b.EnemyAlive[1] = 0;  // the cursor starts on a dead enemy
    DrawScreen();
    battle::CommandMenu(m, b);
    EXPECT_EQ(b.BattlePhase, c.phase);
    EXPECT_EQ(b.BattleTurn, c.turn);
    EXPECT_TRUE(Backend().ScriptUsedUp());
  }
}

TEST_F(CommandMenuTest, TheMemberChoiceTakesOnlyWhatItsModeAllows) {
  WriteParty({With(40), With(0), With(40)});
  struct Case {
    const char* what;
    int16_t reviveMode;
    const char* keys;
    int16_t target;
  };
  // Slot 2 is dead. In the first case Enter is refused there and the next Right reaches slot 3; in
  // revive mode the refusal falls on living slot 1 instead.
  const Case cases[] = {
      {"a dead member is refused, a living one taken", 0, "right enter right enter", 3},
      {"beyond the party nothing is taken", 0, "up enter down enter", 1},
      {"revival takes only the dead", 1, "enter right enter", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    common::Module& m = Start(c.keys);
    SetEnemies(Sturdy(), 1);
    DrawScreen();
    // The mode belongs to the module, which Start has just replaced, so it cannot be set earlier.
    m.ReviveMode = c.reviveMode;
    battle::ChooseBattleTarget(m);
    EXPECT_EQ(m.CancelFlag, 0);
    EXPECT_EQ(m.Target, c.target);
    EXPECT_EQ(m.EffectPosition.x, battle::MemberCell(c.target).x);
    EXPECT_TRUE(Backend().ScriptUsedUp());
  }
  common::Module& m = Start("space");
  SetEnemies(Sturdy(), 1);
  DrawScreen();
  m.ReviveMode = 1;
  battle::ChooseBattleTarget(m);
  EXPECT_EQ(m.CancelFlag, 1);
  // Cancelling must also clear the mode, or the next choice would still accept the dead instead of
  // the living.
  EXPECT_EQ(m.ReviveMode, 0);
}

}  // namespace
}  // namespace battle_test
