#include "battle/rewards.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/save_slot_files.h"
#include "tests/battle/battle_fixture.h"

namespace battle_test {
namespace {

using RewardsTest = BattleTest;

TEST_F(RewardsTest, NextExpIsTheExactProductWithTheFactorsSinglePrecisionValue) {
  struct Case {
    int32_t nextExp;
    float factor;
    int32_t result;
  };
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  const Case cases[] = {
      {105, 1.9f, 199},  // 1.9 is held as 1.899999976...: 199.4999...
      {65, 1.9f, 123},
      {25, 1.7f, 43},  // 1.7 is held as 1.7000000476...: 42.5000012
      {100, 1.9f, 190},
      {75, 2.0f, 150},
      {125, 1.6f, 200},
      {100, 1.8f, 180},
      {0, 1.6f, 0},
      {-10, 1.9f, -19},           // -18.9999998 rounds to -19
      {2000000000, 1.6f, kMost},  // beyond the 32-bit range it stays at its end
      {-2000000000, 2.0f, std::numeric_limits<int32_t>::min()},
  };
  for (const Case& c : cases)
    EXPECT_EQ(battle::ScaledNextExp(c.nextExp, c.factor), c.result) << c.nextExp << " " << c.factor;
}

TEST_F(RewardsTest, ALevelUpTakesItsBandsRowAndTwoDrawsForEachLevel) {
  // From the generator's start seed each case draws h then g of each level's ranges: for the
  // rows up to 5, 6..10, 11..15, 16..20 and 21 up the first h and g are (4, 2), (7, 4), (10, 6),
  // (13, 9) and (16, 11); from Level 1 the three levels draw (4, 2), (4, 1) and (2, 3).
  struct Case {
    const char* what;
    int16_t level;
    int32_t exp, nextExp;
    int16_t toLevel;
    int32_t toNextExp;
    int16_t maxHp, maxAp, intelligence;
  };
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  const Case cases[] = {
      {"reaching 5: base 10, factor 2.0", 4, 75, 75, 5, 150, 64, 32, 32},
      {"reaching 6: base 20, factor 1.9", 5, 105, 105, 6, 199, 77, 44, 34},
      {"reaching 11: base 30, factor 1.8", 10, 100, 100, 11, 180, 90, 56, 36},
      {"reaching 16: base 40, factor 1.7", 15, 25, 25, 16, 43, 103, 69, 39},
      {"reaching 21: base 50, factor 1.6", 20, 125, 125, 21, 200, 116, 81, 41},
      {"three levels in one call", 1, 75, 10, 4, 80, 90, 56, 36},
      {"a NextExp of 0 never rises: one level, not an endless repetition", 1, 0, 0, 2, 0, 64, 32,
       32},
      {"at the 32-bit end NextExp stops rising and so do the levels", 30, kMost, 2000000000, 32,
       kMost, 50 + 2 * 50 + 16 + 13, 20 + 2 * 50 + 11 + 6, 30 + 11 + 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    common::Module& m = Start("");
    common::MemberRecord& member = m.LoadedMember;
    member = {5, 50, 1, 20, 30, 40, 9, 6, "Club", "Rags", c.exp, c.level, 10, c.nextExp, 3};
    battle::LevelUp(m);
    EXPECT_EQ(member.Level, c.toLevel);
    EXPECT_EQ(member.NextExp, c.toNextExp);
    EXPECT_EQ(member.MaxHP, c.maxHp);
    EXPECT_EQ(member.MaxAP, c.maxAp);
    EXPECT_EQ(member.Intelligence, c.intelligence);
    EXPECT_EQ(member.Agility, c.intelligence + 10);  // the same g as Intelligence
    EXPECT_EQ(member.HP, member.MaxHP);
    EXPECT_EQ(member.AP, member.MaxAP);
    EXPECT_EQ(member.Attack, 9);
    EXPECT_EQ(member.Exp, c.exp);
  }
}

TEST_F(RewardsTest, TheLivingShareNothingEachGetsTheWholeExpAndOnlyTheLeaderTheGold) {
  Stats leader, dead, exact;
  leader.exp = 100;
  leader.nextExp = 251;  // one point short of its level
  dead.hp = 0;
  exact.exp = 50;
  exact.nextExp = 200;  // exactly reached
  exact.level = 3;
  WriteParty({leader, dead, exact});
  const std::string deadBefore = Read("Stem21.SAV");
  // The victory's key, then the key of the third member's level.
  common::Module& m = Start("text:x text:y");
  b.Enemy.ExpReward = 150;
  b.Enemy.GoldReward = 0;
  battle::BattleRewards(m, b);
  EXPECT_TRUE(Backend().ScriptUsedUp());
  EXPECT_TRUE(ShowsText("Gained: 150 EXP.", 100, 25, 27));
  EXPECT_TRUE(ShowsText("Gained: 0 Gold.", 100, 35, 27));
  const common::MemberRecord first = Member(1), third = Member(3);
  EXPECT_EQ(first.Exp, 250);
  EXPECT_EQ(first.Level, 2);
  EXPECT_EQ(first.Gold, 100);
  EXPECT_EQ(Read("Stem21.SAV"), deadBefore);
  EXPECT_EQ(third.Exp, 200);
  EXPECT_EQ(third.Level, 4);
  EXPECT_EQ(third.NextExp, 400);
  EXPECT_EQ(third.Gold, 100);  // only the leader's gold is the party's
  EXPECT_EQ(third.HP, third.MaxHP);
  // The level-up lines are blacked out again, glyph by glyph.
  EXPECT_FALSE(ShowsText("gained a level", 100, 55, 27));
}

TEST_F(RewardsTest, LargeRewardsAddUpWithoutEverTakingGoldOrExpAway) {
  Stats rich;
  rich.gold = std::numeric_limits<int32_t>::max() - 10;
  rich.exp = 0;
  rich.nextExp = std::numeric_limits<int32_t>::max();
  WriteParty({rich});
  common::Module& m = Start("text:x");
  b.Enemy.ExpReward = 36150;
  b.Enemy.GoldReward = 196752;
  battle::BattleRewards(m, b);
  EXPECT_TRUE(ShowsText("Gained: 36150 EXP.", 100, 25, 27));
  EXPECT_EQ(Member(1).Gold, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Member(1).Exp, 36150);
}

}  // namespace
}  // namespace battle_test
