#include <gtest/gtest.h>

#include "battle/enemy_actions.h"
#include "battle/enemy_group.h"
#include "common/save_slot_files.h"
#include "tests/battle/battle_fixture.h"
#include "tests/support/error_text.h"

namespace battle_test {
namespace {

using EnemyGroupTest = BattleTest;
using EnemyActionTest = BattleTest;

Foe Kind(std::string name, int16_t level) {
  Foe foe;
  foe.name = std::move(name);
  foe.level = level;
  return foe;
}

TEST_F(EnemyGroupTest, TheReferenceLevelCapsTheGroup) {
  const std::pair<int16_t, int16_t> cases[] = {{1, 1}, {3, 1},  {4, 2},  {6, 2},  {7, 3},
                                               {9, 3}, {10, 4}, {13, 4}, {14, 5}, {15, 6}};
  for (const auto& [level, largest] : cases) {
    EXPECT_EQ(battle::CappedGroupSize(6, level), largest) << level;
    EXPECT_EQ(battle::CappedGroupSize(1, level), 1) << level;
  }
}

TEST_F(EnemyGroupTest, TheWorldDrawsFromTheWalkersGroundAndOnlyWithinTheLevel) {
  WriteEnemyFile("grasenem.ene", {Kind("Rat", 2), Kind("Ogre", 3)});
  WriteEnemyFile("snowenem.ene", {Kind("Ogre", 3), Kind("IceBlob", 1)});
  // Snow under the walker's cell 0, grass elsewhere; the member loaded is of Level 2.
  for (int i = 0; i < 20; ++i) {
    const double clock = 12 * 3600.0 + i * 0.37;
    common::Module& m = Start("", clock);
    common::LoadMember(m, 1);
    battle::RandomEnemyGroup(m, b, Ground());
    EXPECT_EQ(b.Enemy.Name, "Rat") << clock;
    battle::BattleGround onSnow = Ground();
    onSnow.walker.cell = 0;
    battle::RandomEnemyGroup(m, b, onSnow);
    EXPECT_EQ(b.Enemy.Name, "IceBlob") << clock;
  }
  EXPECT_EQ(battle::WorldEnemyFile(8).name, "destenem.ene");
  EXPECT_EQ(battle::WorldEnemyFile(7).candidates, 58);
  EXPECT_EQ(battle::WorldEnemyFile(9).name, "grsnenem.ene");
  // A ground that has no file of its own draws from the grassland's.
  EXPECT_EQ(battle::WorldEnemyFile(44).name, "grasenem.ene");
}

TEST_F(EnemyGroupTest, WithNoCandidateWithinTheLevelTheLowestComesInsteadOfAnEndlessDraw) {
  WriteEnemyFile("grasenem.ene", {Kind("Ogre", 9), Kind("Imp", 5), Kind("Troll", 7)});
  common::Module& m = Start("");
  common::LoadMember(m, 1);  // Level 2
  battle::RandomEnemyGroup(m, b, Ground());
  EXPECT_EQ(b.Enemy.Name, "Imp");
  EXPECT_EQ(b.GroupSize, 1);
}

// The lowest-levelled candidate stands in only for a draw that would never end: a file without
// a single record stops as the draw's reading stops, not with a picture name made of nothing.
TEST_F(EnemyGroupTest, AnEnemyFileWithoutARecordStopsWithInputPastEndOfFile) {
  for (const battle::BattleForm& form :
       {battle::WorldForm(), battle::DungeonForm("Zodiac Cave", 3)}) {
    SCOPED_TRACE(form.dungeon ? "dungeon" : "world");
    Write(form.dungeon ? "Dungenem.ene" : "grasenem.ene", "\r\n");
    common::Module& m = Start("");
    common::LoadMember(m, 1);
    EXPECT_EQ(testing_support::ErrorOf([&] { battle::RandomEnemyGroup(m, b, Ground(form)); }),
              "Input past end of file");
  }
}

TEST_F(EnemyGroupTest, ADungeonGroupOfSixRichEnemiesPaysInFullWithoutAWrap) {
  Foe rich = Kind("Dragon", 1);
  rich.exp = 6000;
  rich.gold = 32767;
  rich.maxHp = 90;
  WriteEnemyFile("Dungenem.ene", {rich});
  b.EnemyAlive[3] = 1;
  b.MemberBoost[2] = 1;
  bool sawSix = false;
  for (int i = 0; i < 200 && !sawSix; ++i) {
    common::Module& m = Start("", 12 * 3600.0 + i * 0.37);
    b.EnemyAlive[3] = 1;
    battle::RandomEnemyGroup(m, b, Ground(battle::DungeonForm("Zodiac Cave", 15)));
    if (b.GroupSize != 6) continue;
    sawSix = true;
    EXPECT_EQ(b.Enemy.ExpReward, 36150);
    EXPECT_EQ(b.Enemy.GoldReward, 6 * 32792);
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(b.EnemyHP[k], 90);
      EXPECT_EQ(b.EnemyAlive[k], 0);  // the encounter marks them alive
    }
    EXPECT_EQ(b.MemberBoost[2], 0);
  }
  EXPECT_TRUE(sawSix);
}

TEST_F(EnemyActionTest, AnEnemyStrikesOnlyTheLivingAndTheWoundStaysOnDisk) {
  Stats fallen, standing;
  fallen.hp = 0;
  standing.defence = 0;
  WriteParty({fallen, standing});
  common::Module& m = Start("");
  Foe foe;
  foe.attack = 30;
  SetEnemies(foe, 1);
  m.PartySize = 2;
  b.BattleTurn = 3;
  battle::EnemyPhysAttack(m, b);
  EXPECT_EQ(b.AttackedSlot, 2);
  EXPECT_EQ(Member(1).HP, 0);
  const int16_t hp = Member(2).HP;
  EXPECT_GE(hp, 40 - 39);
  EXPECT_LE(hp, 40 - 25);  // 30 + 0..9 against 0 + 0..5
  // With nobody left standing the enemy does nothing, where its choice would never end.
  standing.hp = 0;
  WriteParty({fallen, standing});
  const std::string before = Read("Stem21.SAV");
  battle::EnemyPhysAttack(m, b);
  battle::EnemyMagicAttack(m, b, 50);
  EXPECT_EQ(Read("Stem21.SAV"), before);
}

TEST_F(EnemyActionTest, WhatAnEnemysAbilityNamesLetItDo) {
  Stats member;
  member.hp = 1000;
  member.maxHp = 1000;
  member.defence = 0;
  member.intelligence = 0;
  WriteParty({member});
  Foe foe;
  foe.attack = 20000;  // a blow leaves nothing; an ability takes at most 20
  struct Case {
    const char* what;
    const char* ability1;
    const char* ability2;
    bool silenced;
    bool abilitiesSeen, blowsSeen;
  };
  const Case cases[] = {
      {"no names: blows only", "", "", false, false, true},
      {"names: two in five turns an ability", "Gbl Bte", "Gbl Bte", false, true, true},
      {"enemy 1 silenced: no ability for the group", "Gbl Bte", "Gbl Bte", true, false, true},
      {"a name the table lacks loses the turn", "Nope", "Nope", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool ability = false, blow = false, lost = false;
    for (int i = 0; i < 40; ++i) {
      WriteParty({member});
      // The choice between a blow and an ability is drawn without a reseed: from the generator's
      // own sequence, here started at 40 different seeds.
      common::Module& m = Start("", 12 * 3600.0 + i * 0.37);
      m.random.SetSeed(static_cast<uint32_t>(i) * 419431u);
      foe.ability1 = c.ability1;
      foe.ability2 = c.ability2;
      SetEnemies(foe, 2);
      b.EnemySilence[1] = c.silenced ? 1 : 0;
      m.PartySize = 1;
      b.BattleTurn = 2;
      battle::EnemyTurn(m, b);
      const int16_t hp = Member(1).HP;
      if (hp == 0) blow = true;
      if (hp > 0 && hp < 1000) ability = true;
      if (hp == 1000) lost = true;
    }
    EXPECT_EQ(ability, c.abilitiesSeen);
    EXPECT_EQ(blow, c.blowsSeen);
    // Only a name the table lacks leaves a turn without a hit (every ability hits at least 15).
    EXPECT_EQ(lost, std::string(c.ability1) == "Nope");
  }
  EXPECT_EQ(battle::FindEnemyAbility("Hurrcne")->power, 70);
  EXPECT_EQ(battle::FindEnemyAbility("Nnj Flp")->effectStem, "NinjFlip");
  EXPECT_FALSE(battle::FindEnemyAbility("fire"));
}

TEST_F(EnemyActionTest, AParalysedEnemyLosesExactlyOneTurn) {
  common::Module& m = Start("");
  Foe foe;
  foe.attack = 30;
  SetEnemies(foe, 1);
  DrawScreen();
  b.EnemySkip[1] = 1;
  b.BattleTurn = 2;
  battle::EnemiesTurn(m, b);
  EXPECT_EQ(b.EnemySkip[1], 0);
  EXPECT_EQ(Member(1).HP, 40);
  EXPECT_TRUE(Backend().Waits().empty());  // not even its frame in colour 55
  battle::EnemiesTurn(m, b);
  EXPECT_LT(Member(1).HP, 40);
}

}  // namespace
}  // namespace battle_test
