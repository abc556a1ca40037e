#include "dungeon/bosses.h"

#include <gtest/gtest.h>

#include "common/save_slot_files.h"
#include "common/text_record.h"
#include "tests/dungeon/dungeon_fixture.h"
#include "tests/support/picture_files.h"

namespace dungeon_test {
namespace {

std::string Keys(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "text:k ";
  return keys;
}

// The tiles of the cells the backdrop may come from: the walker's (44), and cells 10 and 15.
constexpr int16_t kCell10Code = 2, kCell15Code = 3;

struct Encounter {
  const char* what;
  int16_t code;
  const char* key;
  int16_t tileCell;  // beside the walker's cell 44
  const char* text;
  int pages;
  int record;
  int16_t battleCell;
  int16_t backdropCode;
  bool fadeAfter;
  const char* request;
};

const Encounter kEncounters[] = {
    {"Zodiac, moving up", 18, "up", 34, "Zodiac", 3, 1, 44, kFloor, false, "\"Daithen1\",1\r\n"},
    {"Zodiac, moving left", 18, "left", 43, "Zodiac", 3, 1, 44, kFloor, false,
     "\"Daithen1\",1\r\n"},
    {"Zodiac's second form", 49, "right", 45, "Zodiac5", 3, 5, 15, kCell15Code, false,
     "\"Daithen8\",3\r\n"},
    {"the robot, moving down", 21, "down", 54, "Robot", 7, 2, 44, kFloor, false,
     "\"Daithen4\",1\r\n"},
    {"the robot, moving left", 21, "left", 43, "Robot", 7, 2, 44, kFloor, false,
     "\"Daithen4\",1\r\n"},
    {"the dragon", 42, "right", 45, "Dragon", 7, 3, 10, kCell10Code, true, "\"Daithen6\",2\r\n"},
    {"Viira, moving up", 46, "up", 34, "Viira", 7, 4, 44, kFloor, false, "\"Daithen7\",2\r\n"},
    {"Viira, moving left", 46, "left", 43, "Viira", 7, 4, 44, kFloor, false, "\"Daithen7\",2\r\n"},
};

class BossesTest : public DungeonTest {
 protected:
  BossesTest() {
    // Five bosses that fall to one blow and are always outrun; each pays more than a 16-bit
    // number holds.
    common::RecordWriter bosses;
    for (int r = 1; r <= 5; ++r) {
      const std::string n = std::to_string(r);
      bosses.Str("Boss" + n).Int(r).Int(0).Int(0).Int(-20).Int(-10).Int(r).Int(0);
      bosses.Str("BP" + n).Str("").Str("").Int(40000 + r).Int(50000 + r).EndLine();
      Write("BP" + n + ".SPR", testing_support::FigurePicture(static_cast<uint8_t>(80 + r)));
      Write("BP" + n + ".MSK", testing_support::FigureMask());
    }
    Write("Boss.ene", bosses.Text());
  }
  void WriteScreenOf(const Encounter& e) {
    WriteScreen(95, ScreenOf(kFloor, {{10, kCell10Code}, {15, kCell15Code}, {e.tileCell, e.code}}));
  }
};

TEST_F(BossesTest, EachBossShowsItsTextThenFightsAloneFromItsRecord) {
  for (const Encounter& e : kEncounters) {
    SCOPED_TRACE(e.what);
    WriteScreenOf(e);
    // One key short of the text: its last page is on the screen.
    dungeon::Dungeon& d = WalkerOn(95, 44, std::string(e.key) + " " + Keys(e.pages - 1));
    EXPECT_EQ(Walks(d), Outcome::WaitsForKey);
    EXPECT_TRUE(PanelLine(d, 0, std::string(e.text) + " " + std::to_string(e.pages) + ".1"));

    dungeon::Dungeon& fight = WalkerOn(95, 44, std::string(e.key) + " " + Keys(e.pages));
    EXPECT_EQ(Walks(fight), Outcome::WaitsForKey);  // at the battle's command menu
    const battle::BattleState& b = fight.Battle;
    EXPECT_EQ(b.Enemy.Name, "Boss" + std::to_string(e.record));
    EXPECT_EQ(b.EnemyMaxHP[1], e.record);
    EXPECT_EQ(b.EnemyHP[1], e.record);
    EXPECT_EQ(b.Enemy.ExpReward, 40000 + e.record);
    EXPECT_EQ(b.Enemy.GoldReward, 50000 + e.record);
    EXPECT_EQ(b.EnemyAlive[1], 1);
    for (int k = 2; k <= 6; ++k) EXPECT_EQ(b.EnemyAlive[k], 0);
    EXPECT_EQ(fight.SecondForm, e.record == 5 ? 1 : 0);
    EXPECT_EQ(fight.Walker.cell, e.battleCell);
    // The backdrop is the tile of that cell; the boss stands in enemy cell 1.
    EXPECT_EQ(Screen().Point(15, 15), TileColour(e.backdropCode));
    EXPECT_EQ(Screen().Point(70 + 15, 10 + 15), 80 + e.record);
  }
}

TEST_F(BossesTest, WonOrFledEachBossAsksForItsSceneAndStartsTheCutScene) {
  for (const Encounter& e : kEncounters) {
    // A victory: ATTACK, the boss, the rewards and the level they bring. A flight: RUN.
    for (const char* battleKeys : {"enter enter text:r text:r", "up enter"}) {
      SCOPED_TRACE(std::string(e.what) + ", " + battleKeys);
      WriteScreenOf(e);
      WriteSlot({1});
      Write("CutScene.Dat", "\"Daithen9\",9\r\n");
      const std::string keys = std::string(e.key) + " " + Keys(e.pages) + battleKeys;
      EXPECT_EQ(RunAsCave(&CaveFrom<95, 44>, keys),
                1);  // the cut-scene program is left out of the fixture
      EXPECT_EQ(ProgramsStarted(), (Programs{"Cave.GAM", "CutScene.GAM"}));
      EXPECT_TRUE(Backend().ScriptUsedUp());
      EXPECT_EQ(Read("CutScene.Dat"), e.request);
      if (battleKeys[0] != 'e') continue;
      // The record's Exp and Gold as they stand: no share of a group, nothing added.
      common::RecordReader leader(Read("Stem11.SAV"));
      const common::MemberRecord won = common::ReadMemberRecord(leader);
      EXPECT_EQ(won.Exp, 150 + 40000 + e.record);
      EXPECT_EQ(won.Gold, 100 + 50000 + e.record);
      // After the victory's picture has faded out, the dragon fades the screen once more, from
      // the victory's palette, which is the fade target still.
      const std::vector<int>& fade = Backend().brightest;
      ASSERT_GE(fade.size(), 65u);
      EXPECT_EQ(fade.back(), 0);
      EXPECT_EQ(fade[fade.size() - 64], 15);
      EXPECT_EQ(fade[fade.size() - 65], e.fadeAfter ? 0 : 16);
    }
  }
}

TEST_F(BossesTest, TheLeadersDeathInABossBattleGoesHomeWithoutAScene) {
  // A robot that takes no harm and fells the leader with its first blow.
  common::RecordWriter bosses;
  for (int r = 1; r <= 2; ++r) {
    bosses.Str("Robot").Int(7).Int(0).Int(30000).Int(-20).Int(30000).Int(30000).Int(0);
    bosses.Str("BP2").Str("").Str("").Int(1500).Int(800).EndLine();
  }
  Write("Boss.ene", bosses.Text());
  common::RecordWriter manors;
  for (int i = 0; i < 17; ++i)
    manors.Str("M")
        .Int(21)
        .Int(13)
        .Int(100)
        .Int(40)
        .Str("Fasdar")
        .Int(i == 3 ? 1 : 0)
        .Str("Home")
        .EndLine();
  Write("Manor.DAT", manors.Text());
  WriteScreen(95, ScreenOf(kFloor, {{54, 21}}));
  EXPECT_EQ(RunAsCave(&CaveFrom<95, 44>, "down " + Keys(7) + "enter enter"), 1);
  EXPECT_EQ(ProgramsStarted(), (Programs{"Cave.GAM", "Home.GAM"}));
  EXPECT_EQ(Read("CutScene.Dat"), "\"Daithen9\",9\r\n");
  EXPECT_EQ(Read("TownName.Dat"), "\"Fasdar\",\"Home\"\r\n");
  EXPECT_EQ(Read("Game1.SAV"), "1,0,0,0,0,0\r\n21,13,100,40\r\n");
  EXPECT_EQ(Read("Stem11.SAV").substr(0, 3), "1,6");
}

}  // namespace
}  // namespace dungeon_test
