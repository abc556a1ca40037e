#include "battle/status_panel.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "battle/battle_screen.h"
#include "common/character_table.h"
#include "common/save_slot_files.h"
#include "tests/battle/battle_fixture.h"

namespace battle_test {
namespace {

using StatusPanelTest = BattleTest;

TEST_F(StatusPanelTest, TheHealthWordIsTheLastTestThatHolds) {
  struct Case {
    int16_t hp, maxHp;
    std::string_view word;
    int16_t colour;
  };
  const Case cases[] = {
      {7, 7, "EX", 81}, {6, 7, "GD", 90},  {4, 7, "GD", 90}, {3, 7, "AV", 50},  {2, 7, "BD", 20},
      {1, 7, "BD", 20}, {0, 7, "DD", 190}, {1, 1, "EX", 81}, {0, 1, "DD", 190},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hp) + " of " + std::to_string(c.maxHp));
    const battle::HealthWord health = battle::HealthWordOf(c.hp, c.maxHp);
    EXPECT_EQ(health.word, c.word);
    EXPECT_EQ(health.colour, c.colour);
  }
}

TEST_F(StatusPanelTest, ThePanelShowsBothSidesWithACrossOverTheDead) {
  Stats wounded, dead;
  wounded.hp = 45;
  dead.hp = 0;
  WriteParty({Stats{}, wounded, dead});
  common::Module& m = Start("");
  Foe foe;
  foe.maxHp = 7;
  SetEnemies(foe, 2);
  b.EnemyHP[2] = 3;
  DrawScreen();
  EXPECT_TRUE(ShowsText("Rat", 12, 101, 29));
  EXPECT_TRUE(ShowsText("Health:", 12, 111, 29));
  EXPECT_TRUE(ShowsText("EX", 12, 121, 81));
  EXPECT_TRUE(ShowsText("AV", 72, 121, 50));
  EXPECT_TRUE(ShowsText("Name1", 192, 101, 29));
  EXPECT_TRUE(ShowsText("Hp:40", 192, 111, 29));
  EXPECT_TRUE(ShowsText("Ap:5", 192, 121, 29));
  EXPECT_TRUE(ShowsText("Hp:45", 252, 111, 29));
  EXPECT_TRUE(ShowsText("Name3", 192, 131, 29));
  EXPECT_TRUE(ShowsText("Hp:0", 192, 141, 29));
  EXPECT_EQ(CentreOf(220, 10), MemberColour(2));
  EXPECT_EQ(CentreOf(190, 40), kCrossColour);
  // A party of three leaves the other party cells empty.
  EXPECT_EQ(Screen().Point(200, 165), 0);
  // The record of the last member shown stays loaded.
  EXPECT_EQ(m.LoadedMember.HP, 0);
}

TEST_F(StatusPanelTest, AShorterFigureLeavesNothingOfTheLongerOneBehind) {
  Stats strong;
  strong.hp = 100;
  WriteParty({strong});
  common::Module& m = Start("");
  SetEnemies(Foe{}, 1);
  DrawScreen();
  ASSERT_TRUE(ShowsText("Hp:100", 192, 111, 29));
  strong.hp = 95;
  Write("Stem11.SAV", MemberLine(strong));
  b.EnemyHP[1] = 15;
  battle::StatusPanel(m, b);
  EXPECT_TRUE(ShowsText("Hp:95", 192, 111, 29));
  EXPECT_TRUE(ShowsText("GD", 12, 121, 90));
  // Not a pixel of the old last digit, nor of the old word's second letter, shows any more.
  for (int y = 111; y < 119; ++y)
    for (int x = 232; x < 240; ++x) EXPECT_LE(Screen().Point(x, y), 1) << x << "," << y;
  for (int y = 121; y < 129; ++y)
    for (int x = 20; x < 28; ++x) EXPECT_NE(Screen().Point(x, y), 81 - 3 * (y - 121));
}

// The leader falls in a battle of the world program, with the second member already dead.
void LeaderFalls(platform::Machine& machine) {
  common::Module m(machine, "ZORV");
  battle::BattleState b;
  common::LoadCharacterTable(m);
  common::CountParty(m);
  b.EnemyAlive[1] = 1;
  b.EnemyHP[1] = b.EnemyMaxHP[1] = 5;
  battle::StatusPanel(m, b);
}

// The same fall, stopped as a kill would stop it just before the revived leader's record takes
// its place.
void LeaderFallsAndTheRunStopsAtHisRevival(platform::Machine& machine) {
  machine.Files().BeforeEachRename([](std::string_view name) {
    if (name == "Stem11.SAV") throw std::runtime_error("stopped");
  });
  LeaderFalls(machine);
}

TEST_F(StatusPanelTest, AStopBeforeTheRevivalFindsThePartyHomeAlready) {
  Stats leader;
  leader.hp = 0;
  WriteParty({leader});
  RunAsWorld(&LeaderFallsAndTheRunStopsAtHisRevival, "");
  EXPECT_EQ(Read("Game1.SAV"), "1,0,0,0,0,0\r\n21,13,100,40\r\n");
  EXPECT_EQ(Read("Stem11.SAV"), MemberLine(leader));
}

TEST_F(StatusPanelTest, TheFallenLeaderWakesWithOneHitPointInTheHomeCastle) {
  Stats leader, dead;
  leader.hp = 0;
  dead.hp = 0;
  WriteParty({leader, dead});
  const std::string items = Read("Item1.SAV"), second = Read("Stem21.SAV");
  EXPECT_EQ(RunAsWorld(&LeaderFalls, ""), 1);
  EXPECT_EQ(Backend().ProgramsStarted(), (std::vector<std::string>{"Zorv.GAM", "Home.GAM"}));
  leader.hp = 1;
  EXPECT_EQ(Read("Stem11.SAV"), MemberLine(leader));
  EXPECT_EQ(Read("Game1.SAV"), "1,2,0,0,0,0\r\n21,13,100,40\r\n");
  EXPECT_EQ(Read("TownName.Dat"), "\"Fasdar\",\"Daithen\"\r\n");
  // The others stay as they were last saved: the dead keep their 0.
  EXPECT_EQ(Read("Stem21.SAV"), second);
  EXPECT_EQ(Read("Item1.SAV"), items);
}

}  // namespace
}  // namespace battle_test
