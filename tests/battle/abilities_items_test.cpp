#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "battle/battle_abilities.h"
#include "battle/battle_items.h"
#include "battle/command_menu.h"
#include "common/save_slot_files.h"
#include "tests/battle/battle_fixture.h"
#include "tests/common/game_fixture.h"
#include "tests/support/slot_files.h"

namespace battle_test {
namespace {

constexpr const char* kDown5 = "down down down down down ";

class AbilitiesItemsTest : public BattleTest {
 protected:
  // The actor's turn in a party of the leader and a second member (dead when asked), facing two
  // sturdy enemies; the list is opened as the command menu opens it.
  common::Module& TurnOf(int16_t actor, int16_t ap, std::string_view keys,
                         bool secondDead = false) {
    Stats leader, second;
    (actor == 1 ? leader : second).ap = ap;
    // Strong enough that every blow and every spell gets through a Defence of 4.
    leader.intelligence = 60;
    leader.attack = 30;
    second.hp = secondDead ? 0 : 20;
    WriteParty({leader, second});
    common::Module& m = Start(keys);
    Foe foe;
    foe.maxHp = 500;
    SetEnemies(foe, 2);
    DrawScreen();
    b.BattleTurn = actor;
    common::LoadMember(m, actor);
    common::LoadAbilityNames(m, actor);
    common::LoadItems(m);
    return m;
  }
};

TEST_F(AbilitiesItemsTest, PointsArePaidOnlyWhenTheAbilityGoesAhead) {
  struct Case {
    const char* what;
    int16_t actor, ap;
    std::string keys;
    int16_t apAfter, nothingDone, cancel, allCancelled;
    const char* usedName;
    bool enemyHurt;
  };
  // The leader's list: Fire (2 AP, I), Fly (2, E), Cure (6, N), Silence (5, N), 6Str At (10, 2),
  // Blast (8, A); the second member's last is "Nowhere", which the table lacks.
  const std::vector<Case> cases = {
      {"points equal to the cost are enough", 1, 2, "enter enter", 0, 0, 0, 0, "Fire", true},
      {"one point short: the message and a key", 1, 1, "enter text:x", 1, 1, 0, 0, "", false},
      {"Cancel in the list", 1, 9, "up enter", 9, 1, 0, 0, "", false},
      {"the space bar in the enemy choice", 1, 9, "enter space", 9, 0, 1, 0, "Fire", false},
      {"a support ability pays before its effect", 1, 9, "down down enter right enter", 3, 0, 0, 0,
       "Cure", false},
      {"all enemies, confirmed", 1, 9, std::string(kDown5) + "enter enter", 1, 0, 0, 0, "Blast",
       true},
      {"all enemies, cancelled", 1, 9, std::string(kDown5) + "enter space", 9, 0, 0, 1, "Blast",
       false},
      {"the six-fold strike", 1, 10, "down down down down enter enter", 0, 0, 0, 0, "6Str At",
       true},
      {"Fly is paid at once", 1, 9, "down enter", 7, 0, 0, 0, "Fly", false},
      {"a name the table lacks is nothing, and nothing is paid", 2, 9, "up up enter", 9, 1, 0, 0,
       "Nowhere", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    common::Module& m = TurnOf(c.actor, c.ap, c.keys);
    battle::BattleAbilityMenu(m, b);
    EXPECT_TRUE(Backend().ScriptUsedUp());
    EXPECT_EQ(Member(c.actor).AP, c.apAfter);
    EXPECT_EQ(m.NothingDone, c.nothingDone);
    EXPECT_EQ(m.CancelFlag, c.cancel);
    EXPECT_EQ(b.AllCancelled, c.allCancelled);
    EXPECT_EQ(m.UsedName, c.usedName);
    EXPECT_EQ(b.EnemyHP[1] < 500, c.enemyHurt);
    EXPECT_EQ(b.MagicAttack + b.PowerStrike, 0);
  }
}

// A use that rewrites two files writes what the party gives up first: the actor's points before
// the healed member, the item's count before the member it healed.
TEST_F(AbilitiesItemsTest, WhatIsGivenUpReachesTheDiskBeforeWhatItGives) {
  struct Case {
    const char* what;
    bool item;
    std::string keys;
    std::vector<std::string> rewrites;
  };
  const std::vector<Case> cases = {
      {"Cure for the second member",
       false,
       "down down enter right enter",
       {"Game1.SAV", "Stem11.SAV", "Game1.SAV", "Stem21.SAV"}},
      {"a Herb for the second member",
       true,
       "enter right enter",
       {"Item1.SAV", "Game1.SAV", "Stem21.SAV", "Item1.SAV"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    common::Module& m = TurnOf(1, 9, c.keys);
    fixture::RewriteLog rewrites(folder.Path());
    if (c.item)
      battle::BattleItemsMenu(m, b);
    else
      battle::BattleAbilityMenu(m, b);
    EXPECT_TRUE(Backend().ScriptUsedUp());
    EXPECT_EQ(rewrites.Take(), c.rewrites);
    EXPECT_GT(Member(2).HP, 20);
    // An ability leaves its actor loaded when it is over.
    if (!c.item) {
      EXPECT_EQ(m.LoadedMember.AP, 3);
    }
  }
}

TEST_F(AbilitiesItemsTest, FlyEndsTheBattleButOnlyWhenItWasUsedThisTurn) {
  common::Module& m = TurnOf(1, 9, "down enter down enter");
  battle::CommandMenu(m, b);
  EXPECT_EQ(b.BattlePhase, 0);
  EXPECT_EQ(b.Escaped, 1);
  // A later battle: ABILITY, then Cancel, with "Fly" still the name used last; then a RUN that
  // fails.
  const std::string usedLast = m.UsedName;
  Stats slow;
  slow.agility = -100;
  WriteParty({slow});
  common::Module& later = Start("down enter up enter down down down enter");
  later.UsedName = usedLast;
  SetEnemies(Foe{}, 1);
  DrawScreen();
  battle::CommandMenu(later, b);
  EXPECT_EQ(later.UsedName, "Fly");
  EXPECT_EQ(b.BattlePhase, 1);
  EXPECT_TRUE(Backend().ScriptUsedUp());
}

TEST_F(AbilitiesItemsTest, EachUseTakesOneItemAndACancelledChoiceNone) {
  struct Case {
    const char* what;
    std::string keys;
    bool secondDead;
    int slotUsed;  // -1: nothing taken
    int16_t nothingDone, secondHp;
  };
  const std::vector<Case> cases = {
      {"a Herb for the second member", "enter right enter", false, 0, 0, 50},
      {"the space bar in the member choice", "enter space", false, -1, 0, 20},
      {"Rev M on page 2 takes only the dead",
       std::string(kDown5) + "enter down enter enter right enter", true, 6, 0, 60},
      {"a scroll of page 2 on all enemies",
       std::string(kDown5) + "enter down down down down enter enter", false, 9, 0, 20},
      {"Up on the first entry is Cancel", "up enter", false, -1, 1, 20},
      {"Cancel of page 3, reached with More twice",
       std::string(kDown5) + "enter " + kDown5 + "enter up enter", false, -1, 1, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    common::Module& m = TurnOf(1, 5, c.keys, c.secondDead);
    std::array<int16_t, 13> expected = testing_support::CountsOnDisk(folder);
    battle::BattleItemsMenu(m, b);
    EXPECT_TRUE(Backend().ScriptUsedUp());
    if (c.slotUsed >= 0) --expected[static_cast<size_t>(c.slotUsed)];
    EXPECT_EQ(testing_support::CountsOnDisk(folder), expected);
    EXPECT_EQ(m.NothingDone, c.nothingDone);
    EXPECT_EQ(Member(2).HP, c.secondHp);
    EXPECT_EQ(b.EnemyHP[1] < 500, c.slotUsed == 9);
  }
}

TEST_F(AbilitiesItemsTest, AnEmptySlotOrAnItemWithoutARecordIsNothingDone) {
  for (const char* name : {"Herb", "Mystery"}) {
    SCOPED_TRACE(name);
    common::Module& m = TurnOf(1, 5, "enter");
    // The first slot empty, or holding a name that no record of the table has.
    m.Items.Names[0] = name;
    m.Items.Counts[0] = name == std::string_view("Herb") ? 0 : 3;
    common::SaveItems(m);
    const std::string before = Read("Item1.SAV");
    battle::BattleItemsMenu(m, b);
    EXPECT_EQ(m.NothingDone, 1);
    EXPECT_EQ(Read("Item1.SAV"), before);
  }
}

}  // namespace
}  // namespace battle_test
