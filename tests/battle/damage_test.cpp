#include "battle/damage.h"

#include <gtest/gtest.h>

#include "tests/battle/battle_fixture.h"

namespace battle_test {
namespace {

// From the program's start seed, reseeded at 12:00:00, the generator draws 6 of 0..9 then 3 of
// 0..5 for a blow, 6 and 5 of 0..9 for the escape, and 14 (of a third of Intelligence 65) then 3
// of 0..5 for magic. Every case starts from that state.
class DamageTest : public BattleTest {
 protected:
  common::Module& Fresh() {
    common::Module& m = Start("");
    m.PartySize = 2;
    return m;
  }
};

TEST_F(DamageTest, ABlowIsTheAttackRollAboveTheDefenceRollAndNeverBelowNothing) {
  struct Case {
    const char* what;
    int16_t attack, defence, turn, attacked;
    bool boost, shield;
    int16_t damage;
  };
  const Case cases[] = {
      {"a member's plain blow: 20 + 6 against 10 + 3", 20, 10, 1, 0, false, false, 13},
      {"a boosted member adds 10 to its own blow", 20, 10, 1, 0, true, false, 23},
      {"the boost of another member does nothing", 20, 10, 2, 0, true, false, 13},
      {"a member's shield does not weaken its own blow", 20, 10, 1, 1, false, true, 13},
      {"an enemy's blow on a shielded member meets 10 more", 20, 10, 3, 1, false, true, 3},
      {"an enemy's blow gains nothing from a member's boost", 20, 10, 3, 1, true, false, 13},
      {"a roll below the defence does nothing at all", 5, 10, 1, 0, false, false, 0},
      {"equal attack and defence still hurt by the rolls' difference", 10, 10, 1, 0, false, false,
       3},
      {"no wrap at the 16-bit limit", 32767, -32768, 1, 0, true, false, 32767},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    common::Module& m = Fresh();
    b.BattleTurn = c.turn;
    b.AttackedSlot = c.attacked;
    b.MemberBoost[1] = c.boost ? 1 : 0;
    b.MemberShield[1] = c.shield ? 1 : 0;
    EXPECT_EQ(battle::PhysDamage(m, b, c.attack, c.defence), c.damage);
  }
}

TEST_F(DamageTest, MagicTakesAThirdOfTheLoadedMembersIntelligenceAndIgnoresTheBoost) {
  struct Case {
    int16_t intelligence, power, defence, damage;
  };
  const Case cases[] = {
      {65, 22, 10, 23},  // 14 + 22 against 10 + 3
      {65, 22, 40, 0},   // a floor of nothing
      {0, 5, 0, 2},      // no Intelligence, no random part: 5 against 3
      {-65, 30, 0, 12},  // a negative third is floored: -15 + 30 against 3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.intelligence);
    common::Module& m = Fresh();
    m.LoadedMember.Intelligence = c.intelligence;
    b.MemberBoost[1] = 1;
    EXPECT_EQ(battle::MagicDamage(m, c.power, c.defence), c.damage);
  }
  EXPECT_EQ(battle::MagicPower(65), 22);
  EXPECT_EQ(battle::MagicPower(64), 21);
  EXPECT_EQ(battle::MagicPower(0), 0);
}

TEST_F(DamageTest, TheEscapeNeedsTheHigherRollATieLoses) {
  struct Case {
    const char* what;
    int16_t a, bValue, turn;
    bool quicken;
    int16_t won;
  };
  const Case cases[] = {
      {"56 against 55", 50, 50, 1, false, 1},
      {"55 against 55: a tie loses", 49, 50, 1, false, 0},
      {"quickened: 20 more", 30, 50, 1, true, 1},
      {"without the quicken the same roll fails", 30, 50, 1, false, 0},
      {"the quicken of another slot does nothing", 30, 50, 2, true, 0},
      // The enemies' turn of a full party is slot 7, which holds no flag.
      {"a turn beyond the six slots has no flag", 30, 50, 7, true, 0},
      {"ten above the enemy always escapes", 60, 50, 1, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    common::Module& m = Fresh();
    b.BattleTurn = c.turn;
    b.MemberQuicken[1] = c.quicken ? 1 : 0;
    EXPECT_EQ(battle::HitTest(m, b, c.a, c.bValue), c.won);
  }
}

}  // namespace
}  // namespace battle_test
