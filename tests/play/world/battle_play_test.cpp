// The world's battles played on the generated data set: a step from the hero's castle meets an
// enemy (the wait before it sets the clock that the encounter roll reads), and the battle is won,
// run from or lost.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/save_slot_files.h"
#include "common/text_record.h"
#include "tests/play/world/world_play_fixture.h"

namespace world_play {
namespace {

// The step from the castle onto the snow below it.
constexpr const char* kStep = "down";

class BattlePlay : public WorldPlay {
 protected:
  // True when the snapshot shows the battle panel: the command column's line under the name cell
  // and its bottom edge, in colour 155 of the game's palette (no cursor box ever covers them).
  bool ShowsBattlePanel(const std::string& snapshot) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const fs::path file = SnapshotFolder() / (snapshot + ".png");
    if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
    const std::string palette = folder.ReadBack("Game.Pal");
    std::array<uint8_t, 3> panel{};
    for (int c = 0; c < 3; ++c) {
      const int v = static_cast<uint8_t>(palette[155 * 3 + c]) & 63;
      panel[c] = static_cast<uint8_t>(v << 2 | v >> 4);
    }
    // The snapshot may be scaled up by a whole factor.
    const int scale = static_cast<int>(image.width) / 320;
    auto is = [&](int x, int y) {
      const size_t at = (static_cast<size_t>(y * scale) * image.width + x * scale) * 3;
      return rgb[at] == panel[0] && rgb[at + 1] == panel[1] && rgb[at + 2] == panel[2];
    };
    for (int x = 131; x < 190; ++x)
      if (!is(x, 111) || !is(x, 189)) return false;
    return true;
  }

  // The wait before the step that makes its encounter roll bring a battle: each candidate is tried
  // in a run of its own that ends at the first key asked for after the step.
  std::string EncounterWait() {
    for (int wait = 0; wait <= 4000; wait += 37) {
      const std::string keys = "wait:" + std::to_string(wait) + " " + kStep;
      Play(keys + " snap:probe");
      if (ShowsBattlePanel("probe")) return keys;
    }
    return "";
  }

  void WriteMember(const std::string& file, const std::string& line) {
    folder.Write(file, line + "\r\n");
  }

  // The rewards of one enemy of the snow that a party at Level 1 can meet: its Exp and Gold,
  // each with the bonus of 25.
  std::vector<std::pair<int32_t, int32_t>> SnowRewardsAtLevelOne() {
    common::RecordReader in(folder.ReadBack("snowenem.ene"));
    std::vector<std::pair<int32_t, int32_t>> rewards;
    for (int i = 1; i <= 40; ++i) {
      in.ReadString();
      const int16_t level = in.ReadInt16();
      for (int item = 3; item <= 8; ++item) in.ReadInt16();
      for (int item = 9; item <= 11; ++item) in.ReadString();
      const int32_t exp = in.ReadInt32(), gold = in.ReadInt32();
      if (level <= 1) rewards.emplace_back(exp + 25, gold + 25);
    }
    return rewards;
  }

  common::MemberRecord Hero() {
    common::RecordReader in(folder.ReadBack("Guard1.SAV"));
    return common::ReadMemberRecord(in);
  }
};

TEST_F(BattlePlay, AStepMeetsAnEnemyAndTheHeroFellsItWithAttack) {
  // A hero strong enough to fell any enemy of the snow at Level 1 with one blow.
  const std::string hero =
      "300,300,10,10,65,70,99,50,\"Throwing Axe\",\"Leather Armour\",0,1,200,100,3";
  WriteMember("Guard1.SAV", hero);
  const std::string step = EncounterWait();
  ASSERT_FALSE(step.empty());
  // "text:x" lets the menu be drawn before its snapshot; ATTACK, the enemy, the victory's key.
  const Outcome run = Play(step + " text:x snap:battle enter snap:choose_enemy enter snap:victory" +
                           " text:x snap:walk_again");
  EXPECT_EQ(run.code, 3) << run.err;
  EXPECT_TRUE(ShowsBattlePanel("battle"));
  EXPECT_TRUE(ShowsBattlePanel("choose_enemy"));
  EXPECT_FALSE(ShowsBattlePanel("victory"));
  EXPECT_FALSE(ShowsBattlePanel("walk_again"));
  // The enemy fell before it could strike; one enemy's rewards, Exp to the hero and its gold.
  const common::MemberRecord after = Hero();
  EXPECT_EQ(after.HP, 300);
  const auto rewards = SnowRewardsAtLevelOne();
  EXPECT_NE(std::find(rewards.begin(), rewards.end(), std::pair{after.Exp, after.Gold - 200}),
            rewards.end())
      << after.Exp << " " << after.Gold;
  EXPECT_EQ(after.Level, 1);
}

TEST_F(BattlePlay, AnItemAndAnAbilityThenTheVictoryBringsTheHeroALevel) {
  // The hero close to a level, Brannoc wounded; neither can be hurt by the snow's enemies.
  folder.Write("Game1.sav", "1,2,0,0,0,0\r\n21,13,100,40\r\n");
  WriteMember("Guard1.SAV",
              "30,30,10,10,65,70,9,50,\"Throwing Axe\",\"Leather Armour\",90,1,200,100,3");
  WriteMember("Elk1.SAV", "10,25,15,15,70,65,10,50,\"Wooden Sword\",\"Cloth Armour\",0,1,50,75,4");
  const std::string step = EncounterWait();
  ASSERT_FALSE(step.empty());
  // The hero gives Brannoc a Herb (ITEMS, the first slot, the second member); Brannoc strikes
  // twice with "Db Slsh" (ABILITY, the first, the enemy). Then blows until the enemy falls, and
  // the keys of the rewards and of the hero's level ("text:x" lets a list be drawn before its
  // snapshot).
  std::string blows;
  for (int i = 0; i < 12; ++i) blows += " enter snap:after" + std::to_string(i);
  const Outcome run =
      Play(step + " text:x snap:battle down down enter text:x snap:items enter snap:target right" +
           " enter text:x snap:brannoc down enter text:x snap:abilities enter snap:enemy" + blows);
  EXPECT_EQ(run.code, 3) << run.err;
  EXPECT_EQ(folder.ReadBack("Item1.SAV"),
            "\"Herb\",\"Hlg W\",\"Hlg S\",\"Elixr\",\"Rcv F\",\"Rcv R\",\"Rev M\",\"Shd M\","
            "\"Bst M\",\"Fre S\",\"Eth S\",\"Wnd S\",\"Ltn S\"\r\n2,0,0,2,0,0,0,0,0,0,0,0,0\r\n");
  const auto rewards = SnowRewardsAtLevelOne();
  ASSERT_FALSE(rewards.empty());
  const auto [exp, gold] = rewards.front();
  for (const auto& other : rewards) ASSERT_EQ(other, rewards.front());  // one reward to expect
  // Brannoc: healed up to his MaxHP (10 + 30 capped at 25), 4 AP paid, the battle's Exp, no gold
  // and no level (28 below 75).
  EXPECT_EQ(folder.ReadBack("Elk1.SAV"),
            "25,25,11,15,70,65,10,50,\"Wooden Sword\",\"Cloth Armour\"," + std::to_string(exp) +
                ",1,50,75,4\r\n");
  // The hero: 90 + 28 Exp passes NextExp 100 once. Level 2 is in the lowest band: base 10,
  // factor 2.0 (NextExp 200), a draw h of 0..6 for MaxHP and one g of 0..4 for Intelligence,
  // Agility and MaxAP; HP and AP full.
  const common::MemberRecord hero = Hero();
  EXPECT_EQ(hero.Exp, 90 + exp);
  EXPECT_EQ(hero.Gold, 200 + gold);
  EXPECT_EQ(hero.Level, 2);
  EXPECT_EQ(hero.NextExp, 200);
  const int h = hero.MaxHP - 30 - 10, g = hero.Intelligence - 65;
  EXPECT_TRUE(h >= 0 && h <= 6) << h;
  EXPECT_TRUE(g >= 0 && g <= 4) << g;
  EXPECT_EQ(hero.Agility, 70 + g);
  EXPECT_EQ(hero.MaxAP, 10 + 10 + g);
  EXPECT_EQ(hero.HP, hero.MaxHP);
  EXPECT_EQ(hero.AP, hero.MaxAP);
  EXPECT_EQ(hero.Attack, 9);
  EXPECT_EQ(hero.Defence, 50);
}

TEST_F(BattlePlay, TheHeroRunsFromTheBattleAndWalksOn) {
  const std::string step = EncounterWait();
  ASSERT_FALSE(step.empty());
  // RUN: Agility 70 against at most 52 always escapes.
  const Outcome run =
      Play(step + " text:x snap:battle down down down snap:run enter snap:escaped left snap:on");
  EXPECT_EQ(run.code, 3) << run.err;
  EXPECT_TRUE(ShowsBattlePanel("run"));
  EXPECT_FALSE(ShowsBattlePanel("escaped"));
  EXPECT_EQ(folder.ReadBack("Guard1.SAV"),
            "30,30,10,10,65,70,9,13,\"Throwing Axe\",\"Leather Armour\",0,1,200,100,3\r\n");
}

TEST_F(BattlePlay, AFeeblePartyLosesAndTheLeaderWakesAtHome) {
  // Three members who never land a blow: the hero with 1 HP and no defence, Brannoc, and Ysolde
  // already fallen.
  folder.Write("Game1.sav", "1,2,3,0,0,0\r\n21,13,100,40\r\n");
  const std::string hero =
      "1,30,10,10,65,70,-20,0,\"Throwing Axe\",\"Leather Armour\",0,1,200,100,3";
  const std::string elk = "25,25,15,15,70,65,-20,7,\"Wooden Sword\",\"Cloth Armour\",0,1,50,75,4";
  const std::string amazon = "0,23,5,5,65,68,7,7,\"Wooden Spear\",\"Cloth Armour\",0,1,50,115,9";
  WriteMember("Guard1.SAV", hero);
  WriteMember("Elk1.SAV", elk);
  WriteMember("Amazon1.Sav", amazon);
  const std::string step = EncounterWait();
  ASSERT_FALSE(step.empty());
  std::string blows;
  for (int i = 0; i < 12; ++i) blows += " enter enter snap:cycle" + std::to_string(i);
  const Outcome run = Play(step + " text:x snap:battle" + blows);
  // The keys left over are pressed in the castle, where they do nothing; the script ends there.
  EXPECT_EQ(run.code, 3) << run.err;
  EXPECT_EQ(run.Programs(), (std::vector<std::string>{"Zorv.GAM", "Home.GAM"}));
  EXPECT_TRUE(ShowsBattlePanel("battle"));
  // The hero with 1 HP at the castle Fasdar, the hero's own; the others as they were saved.
  EXPECT_EQ(folder.ReadBack("Guard1.SAV"),
            "1,30,10,10,65,70,-20,0,\"Throwing Axe\",\"Leather Armour\",0,1,200,100,3\r\n");
  EXPECT_EQ(SlotLine(1), "1,2,3,0,0,0\r\n");
  EXPECT_EQ(SlotLine(2), "21,13,100,40\r\n");
  EXPECT_EQ(folder.ReadBack("TownName.Dat"), "\"Fasdar\",\"Daithen\"\r\n");
  EXPECT_EQ(folder.ReadBack("Amazon1.Sav"), amazon + "\r\n");
}

}  // namespace
}  // namespace world_play
