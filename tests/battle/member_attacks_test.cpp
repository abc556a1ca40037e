/*
 * Tests the blows, multiple strikes, attacks on all enemies, slaying and paralysis that the party
 * deals out. Each one sets up the enemies and draws the screen before it calls the attack, and
 * most also load the acting member and run a chooser first. The results are read from the shared
 * battle state `b` and from the colours at the cells' centres, (70, 10) for enemy 1 and (100, 10)
 * for enemy 2.
 */
#include "battle/member_attacks.h"

#include <gtest/gtest.h>

#include "battle/battle_screen.h"
#include "battle/choosers.h"
#include "common/pictures.h"
#include "common/save_slot_files.h"
#include "tests/battle/battle_fixture.h"

namespace battle_test {
namespace {

class MemberAttackTest : public BattleTest {
 protected:
  // The actor (slot 1) loaded, facing `count` sturdy enemies, with the enemy cell chosen.
  common::Module& Facing(int count, const char* keys = "enter") {
    common::Module& m = Start(keys);
    Foe foe;
    foe.maxHp = 500;
    SetEnemies(foe, count);
    DrawScreen();
    // Must follow DrawScreen: the status panel leaves the last member it showed loaded, and the
    // attack would then use that record.
    common::LoadMember(m, 1);
    battle::ChooseEnemy(m, b);
    return m;
  }
};

TEST_F(MemberAttackTest, ABlowShowsItsWeaponsPictureAndAMissShowsMiss) {
  struct Case {
    int16_t weaponKind, attack;
    uint8_t picture;
  };
  // Against Defence 4, Attack 30 deals at least 30 - 4 - 5 = 21, far from felling 500 hit points.
  // Attack -20 reaches at most -20 + 9 - 4 = -15, so it is a miss on any roll.
  const Case cases[] = {
      {4, 30, AttackColour(4)},
      {11, 30, AttackColour(11)},
      {3, 30, AttackColour(3)},
      // A kind the table lacks strikes as a plain hit.
      {0, 30, AttackColour(1)},
      {12, 30, AttackColour(1)},
      {-3, 30, AttackColour(1)},
      {4, -20, AttackColour(2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weaponKind);
    Stats actor;
    actor.weaponKind = c.weaponKind;
    actor.attack = c.attack;
    WriteParty({actor});
    common::Module& m = Facing(1);
    battle::MemberAttack(m, b, 1);
    EXPECT_EQ(LoadedFigureColour(m), c.picture);
    EXPECT_EQ(b.EnemyAlive[1], 1);
    EXPECT_EQ(CentreOf(70, 10), kEnemyColour);  // the enemy's cell drawn back
  }
}

TEST_F(MemberAttackTest, AKillingBlowPutsTheBackdropInTheEnemysPlace) {
  Stats actor;
  // Even the weakest roll, 600 - 4 - 5 = 591, exceeds the 500 hit points; what is left is held at
  // 0, not below.
  actor.attack = 600;
  WriteParty({actor});
  common::Module& m = Facing(2, "right enter");
  battle::MemberAttack(m, b, m.Target);
  EXPECT_EQ(m.Target, 2);
  EXPECT_EQ(b.EnemyHP[2], 0);
  EXPECT_EQ(b.EnemyAlive[2], 0);
  EXPECT_EQ(CentreOf(100, 10), kGrassColour);
  EXPECT_EQ(CentreOf(70, 10), kEnemyColour);
}

TEST_F(MemberAttackTest, AMultipleStrikeIsTwoOrSixTimesOneRoll) {
  for (int16_t power : {0, 1}) {
    SCOPED_TRACE(power);
    Stats actor;
    actor.attack = 40;
    actor.weaponKind = 3;
    WriteParty({actor});
    common::Module& m = Facing(1);
    b.PowerStrike = power;
    battle::MultiStrike(m, b, 1);
    // The best roll, 6 * (40 + 9 - 4) = 270, leaves the enemy standing, so the lost hit points are
    // the whole damage and the remainder test is exact.
    const int damage = 500 - b.EnemyHP[1];
    EXPECT_EQ(damage % (power == 1 ? 6 : 2), 0);
    EXPECT_GE(damage, (power == 1 ? 6 : 2) * (40 - 4 - 5));
    // "6Str At" shows the stars whatever the weapon; each flash 250 ms, then 100 ms.
    EXPECT_EQ(LoadedFigureColour(m), AttackColour(power == 1 ? 5 : 3));
    // Two waits for each flash: 6 * 2 = 12 or 2 * 2 = 4.
    EXPECT_EQ(Backend().Waits().size(), power == 1 ? 12u : 4u);
    EXPECT_EQ(b.PowerStrike, 0);
  }
}

TEST_F(MemberAttackTest, AnAttackOnAllEnemiesStrikesEachWithTheActorsOwnRecord) {
  Stats actor, mighty;
  // Enough to fell any of these enemies, so a strike made with the wrong record would show.
  mighty.attack = 30000;
  WriteParty({actor, mighty});
  common::Module& m = Start("enter");
  Foe foe;
  foe.maxHp = 500;
  SetEnemies(foe, 4);
  // Marked dead before the screen is drawn, but with its 500 hit points kept, so a strike on it
  // would be noticed.
  b.EnemyAlive[2] = 0;
  DrawScreen();
  common::LoadMember(m, 1);
  battle::ConfirmAllEnemies(m, b);
  battle::AttackAllEnemies(m, b);
  // The status panel after each enemy loads the mighty second member last; every enemy still
  // takes the actor's Attack 9 against Defence 4.
  for (int k : {1, 3, 4}) {
    EXPECT_EQ(b.EnemyAlive[k], 1) << k;
    EXPECT_LE(500 - b.EnemyHP[k], 14) << k;
  }
  EXPECT_EQ(b.EnemyHP[2], 500);
  EXPECT_EQ(m.EffectPosition.x, battle::EnemyCell(6).x);
  EXPECT_EQ(m.EffectPosition.y, battle::EnemyCell(6).y);
  EXPECT_EQ(CentreOf(100, 10), kGrassColour);  // the frames are gone, the empty cell is backdrop
}

TEST_F(MemberAttackTest, TheSlainKeepTheirHitPointsAndTheParalysedTheirPicture) {
  bool slew = false, spared = false;
  for (uint32_t seed = 0; seed < 40 && !(slew && spared); ++seed) {
    common::Module& m = Start("");
    Foe foe;
    foe.maxHp = 500;
    SetEnemies(foe, 6);
    DrawScreen();
    m.random.SetSeed(seed * 419431u);
    m.EffectStem = "Blast";
    // No chooser runs in this loop, so the picture of the enemies' area is captured by hand.
    common::CapturePicture(m, 70, 10, 130, 100, b.EnemyAreaSave);
    battle::SlayAllEnemies(m, b);
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(b.EnemyHP[k], 500);
      (b.EnemyAlive[k] == 0 ? slew : spared) = true;
    }
  }
  EXPECT_TRUE(slew && spared);
  common::Module& m = Facing(2, "right enter");
  m.EffectStem = "Stun";
  battle::ParalyseEnemy(m, b);
  EXPECT_EQ(b.EnemySkip[2], 1);
  EXPECT_EQ(b.EnemySkip[1], 0);
  EXPECT_EQ(CentreOf(100, 10), EffectColour("Stun"));
}

}  // namespace
}  // namespace battle_test
