#include "battle/effects.h"

#include <gtest/gtest.h>

#include "battle/battle_screen.h"
#include "common/pictures.h"
#include "common/save_slot_files.h"
#include "tests/battle/battle_fixture.h"

namespace battle_test {
namespace {

class EffectsTest : public BattleTest {
 protected:
  // The member in party slot 2, behind a healthy leader, with slot `target` chosen in the party
  // grid as the choosers leave it.
  common::Module& OnMember(const Stats& member, int16_t target = 2) {
    WriteParty({Stats{}, member});
    common::Module& m = Start("");
    SetEnemies(Foe{}, 2);
    DrawScreen();
    m.Target = target;
    const battle::Point at = battle::MemberCell(target);
    battle::SetEffectPosition(m, at);
    common::CapturePicture(m, at.x, at.y, at.x + 30, at.y + 30, m.BackgroundSave);
    return m;
  }
};

TEST_F(EffectsTest, HealingAndRestoringStopAtTheMaximumAndRevivalGivesItAll) {
  struct Case {
    const char* name;
    bool item;
    int16_t hp, ap;
    int16_t toHp, toAp;
    std::string_view recordPicture, picture;
  };
  // Each member has MaxHP 100 and MaxAP 20; the record's picture is what the lookup left in
  // EffectStem.
  const Case cases[] = {
      {"Cure", false, 70, 5, 100, 5, "Heal", "Heal"},
      {"Heal", false, 70, 5, 95, 5, "Heal", "Heal"},
      {"H Restr", false, 1, 5, 100, 5, "Heal", "Heal"},
      {"Revive", false, 0, 5, 100, 5, "Revive", "Revive"},
      {"cure", false, 70, 5, 70, 5, "Heal", "Heal"},  // another name does nothing but show
      {"Herb", true, 50, 5, 80, 5, "Potion", "Potion"},
      {"Hlg S", true, 50, 5, 100, 5, "Potion", "Potion"},
      {"Rev M", true, 0, 5, 100, 5, "Potion", "Revive"},  // whatever its record's picture
      {"Elixr", true, 70, 5, 70, 20, "Recover", "Recover"},
      {"Rcv F", true, 70, 0, 70, 20, "Recover", "Recover"},
      {"Rcv Z", true, 70, 5, 70, 5, "Recover", "Recover"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stats member;
    member.hp = c.hp;
    member.maxHp = 100;
    member.ap = c.ap;
    member.maxAp = 20;
    common::Module& m = OnMember(member);
    m.EffectStem = c.recordPicture;
    m.ReviveMode = 1;
    if (c.item) {
      m.ChosenItem = c.name;
      battle::ApplyItem(m, &b);
    } else {
      m.UsedName = c.name;
      battle::ApplyAbility(m, &b);
    }
    EXPECT_EQ(Member(2).HP, c.toHp);
    EXPECT_EQ(Member(2).AP, c.toAp);
    EXPECT_EQ(m.EffectStem, c.picture);
    // The effect has gone again from the member's cell, which shows the member.
    EXPECT_EQ(CentreOf(220, 10), MemberColour(2));
    const bool revives =
        c.name == std::string_view("Revive") || c.name == std::string_view("Rev M");
    EXPECT_EQ(m.ReviveMode, revives ? 0 : 1);
  }
}

TEST_F(EffectsTest, TheBattleFormSetsItsFlagsAndTheFieldFormNone) {
  struct Case {
    const char* name;
    bool item;
    int16_t target;
    bool inBattle;
    battle::EnemyTable battle::BattleState::*flag;  // the flag expected set, or none
    int16_t flagSlot;
  };
  using S = battle::BattleState;
  const Case cases[] = {
      {"Boost", false, 2, true, &S::MemberBoost, 2},
      {"Quicken", false, 1, true, &S::MemberQuicken, 1},
      {"Bst M", true, 2, true, &S::MemberBoost, 2},
      {"Shd M", true, 1, true, &S::MemberShield, 1},
      {"Silence", false, 1, true, &S::EnemySilence, 1},
      {"Silence", false, 2, true, nullptr, 0},  // only enemy 1 can be silenced
      {"Boost", false, 2, false, nullptr, 0},
      {"Shd M", true, 1, false, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(c.target) +
                 (c.inBattle ? " in battle" : " in the field"));
    common::Module& m = OnMember(Stats{}, c.target);
    m.EffectStem = "Recover";
    if (c.item) {
      m.ChosenItem = c.name;
      battle::ApplyItem(m, c.inBattle ? &b : nullptr);
    } else {
      m.UsedName = c.name;
      battle::ApplyAbility(m, c.inBattle ? &b : nullptr);
    }
    for (auto table : {&S::MemberBoost, &S::MemberShield, &S::MemberQuicken, &S::EnemySilence})
      for (int k = 1; k <= 6; ++k)
        EXPECT_EQ((b.*table)[k], table == c.flag && k == c.flagSlot ? 1 : 0);
    // The items of the battle form show a picture of their own, the field form the record's.
    if (c.item) {
      const std::string_view shown = !c.inBattle                           ? "Recover"
                                     : c.name == std::string_view("Bst M") ? "Boost"
                                                                           : "Shield";
      EXPECT_EQ(m.EffectStem, shown);
    }
  }
  // Silence does nothing once enemy 1 has fallen.
  common::Module& m = OnMember(Stats{});
  b.EnemyAlive[1] = 0;
  m.UsedName = "Silence";
  m.EffectStem = "Silence";
  battle::ApplyAbility(m, &b);
  EXPECT_EQ(b.EnemySilence[1], 0);
}

TEST_F(EffectsTest, OnlyAnItemUsedInBattleShowsTheStatusPanel) {
  for (int use = 0; use < 3; ++use) {
    SCOPED_TRACE(use);
    Stats member;
    member.ap = 1;
    common::Module& m = OnMember(member);
    m.machine.Screen().FilledBox(190, 100, 309, 189, 0);
    m.EffectStem = "Recover";
    m.ChosenItem = "Elixr";
    m.FieldUse = use == 1 ? 1 : 0;
    battle::ApplyItem(m, use == 2 ? nullptr : &b);
    EXPECT_EQ(ShowsText("Ap:10", 252, 121, 29), use == 0);
    EXPECT_EQ(Member(2).AP, 10);  // 1 + 20, no more than MaxAP
  }
}

}  // namespace
}  // namespace battle_test
