// A small battlefield in a temporary game folder: the characters and their pictures, a party in
// slot 1, a screen of grass, an enemy file, the attack, effect and victory pictures and the
// leader's castle, with a headless machine that plays a key script over it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_ground.h"
#include "battle/battle_state.h"
#include "common/module.h"
#include "platform/machine.h"
#include "tests/support/headless_game_test.h"
#include "tests/support/slot_files.h"

namespace battle_test {

// What each picture shows inside its square, so a test can tell them apart on the screen.
constexpr uint8_t kGrassColour = 101, kSnowColour = 103, kDungeonFloorColour = 121,
                  kEnemyColour = 70, kCrossColour = 222;
constexpr uint8_t kFrontColour = 250;
constexpr uint8_t MemberColour(int character) {
  return static_cast<uint8_t>(230 + character);
}
// Attack picture k of "Hit", "Miss", "Axeatt", ... "WandAtt".
constexpr uint8_t AttackColour(int kind) {
  return static_cast<uint8_t>(200 + kind);
}
// The effect pictures, each in a colour of its own from 180 on.
inline constexpr std::array<std::string_view, 11> kEffectStems = {
    "Fire",   "GobBite", "Heal",    "Revive", "Boost", "Shield",
    "Potion", "Recover", "Silence", "Stun",   "Blast"};
constexpr uint8_t EffectColour(std::string_view stem) {
  for (size_t i = 0; i < kEffectStems.size(); ++i)
    if (kEffectStems[i] == stem) return static_cast<uint8_t>(180 + i);
  return 0;
}

// A member's record; what the tests do not set is a middling party member's.
struct Stats {
  int16_t hp = 40, maxHp = 60, ap = 5, maxAp = 10;
  int16_t intelligence = 7, agility = 8, attack = 9, defence = 6;
  int32_t exp = 150;
  int16_t level = 2;
  int32_t gold = 100, nextExp = 300;
  int16_t weaponKind = 4;
};
std::string MemberLine(const Stats& s);

// One enemy record of the enemy files.
struct Foe {
  std::string name = "Rat";
  int16_t level = 1, attack = 11, agility = 50, defence = 4, maxHp = 20;
  std::string ability1, ability2;
  int32_t exp = 3, gold = 15;
};
std::string EnemyLine(const Foe& foe);
// A foe that falls to any blow of a member (Attack 9 against Defence 0 and 1 hit point).
Foe Feeble(int16_t agility);

class BattleTest : public testing_support::HeadlessGameTest<> {
 protected:
  BattleTest();

  // Characters 1..n in party slots 1..n, their MemberFiles, the ItemFile; the walker stands on
  // the castle's cell of sector 21.
  void WriteParty(const std::vector<Stats>& members);
  common::MemberRecord Member(int character) const {
    return testing_support::MemberOnDisk(folder, static_cast<int16_t>(character));
  }
  void WriteEnemyFile(std::string_view name, const std::vector<Foe>& foes);
  // "Ability.sav", "Equipmnt.sav" and the AbilityFiles of characters 1 and 2.
  void WriteTables();

  // A machine playing the key script from the clock, and the module on it (in graphics mode)
  // with the character table read and the screen map drawn.
  common::Module& Start(std::string_view keys, double clock = 12 * 3600.0);
  // Runs the routine as the program "Zorv.GAM" under a fresh machine playing the key script; a
  // hand-over to "Home.GAM" or "Cave.GAM" ends the run there (they are left out of the fixture).
  // Returns the exit code; Backend().ProgramsStarted() lists the programs.
  int RunAsWorld(void (*program)(platform::Machine&), std::string_view keys);
  // The enemy group of the foe, `count` of them alive at full hit points.
  void SetEnemies(const Foe& foe, int count);
  // The battle screen of a cycle, as the command menu finds it.
  void DrawScreen();
  battle::BattleGround Ground(battle::BattleForm form = battle::WorldForm()) const;

  uint8_t CentreOf(int16_t x, int16_t y) const { return Screen().Point(x + 15, y + 15); }
  // The centre of the attack or effect picture loaded last.
  static uint8_t LoadedFigureColour(const common::Module& m) {
    return m.FigurePicture.Block()[4 + 15 * 31 + 15];
  }

  battle::BattleState b;
  const common::Position walker{21, 54, 130, 160};

 private:
  std::unique_ptr<common::Module> module_;
};

}  // namespace battle_test
