// A party in a temporary game folder: the character table and the party's pictures, the menu
// tiles, a save slot with up to six members, their items and abilities, and a headless machine
// that plays a key script over them.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_state.h"
#include "common/module.h"
#include "platform/machine.h"
#include "tests/support/headless_game_test.h"
#include "tests/support/slot_files.h"

namespace party_test {

// Each picture shows its own colour inside its square, so a test can tell what stands on a cell.
constexpr uint8_t RightColour(int character) {
  return static_cast<uint8_t>(100 + character);
}
constexpr uint8_t LeftColour(int character) {
  return static_cast<uint8_t>(130 + character);
}
constexpr uint8_t kCrossColour = 250;
constexpr uint8_t kMenuTile = 7;  // "title.SPR", the menus' background
constexpr uint8_t kOutlineColour = 150;
// The effect pictures are named by the tables' records: each shows its own colour.
constexpr uint8_t kHealEffect = 60, kReviveEffect = 61, kOtherEffect = 62;

struct Member {
  int16_t character;
  int16_t hp = 40, maxHp = 60, ap = 5, maxAp = 10;
  int32_t exp = 150, nextExp = 300;
  int16_t level = 2;
  int32_t gold = 320;
};

// The pixel corner of party slot k on the left (actor) or right (target) grid.
struct Corner {
  int x, y;
};
constexpr Corner LeftCell(int k) {
  return {10 + 30 * ((k - 1) % 2), 10 + 30 * ((k - 1) / 2)};
}
constexpr Corner RightCell(int k) {
  return {190 + 30 * ((k - 1) % 2), 10 + 30 * ((k - 1) / 2)};
}

class PartyTest : public testing_support::HeadlessGameTest<> {
 protected:
  PartyTest();

  // Slot 1 in play: "clip.brd", the SlotFile with the party (leader first) and a position, the
  // MemberFiles and the AbilityFiles.
  void WriteParty(const std::vector<Member>& party);
  // The ItemFile: the names the game's items have, with these counts.
  void WriteItems(std::array<int16_t, 13> counts);
  void WriteAbilities(int16_t character, std::array<std::string, 6> names);
  // The MemberFile of a character as it stands in the folder now.
  common::MemberRecord MemberOnDisk(int16_t character) const {
    return testing_support::MemberOnDisk(folder, character);
  }
  std::array<int16_t, 13> CountsOnDisk() const { return testing_support::CountsOnDisk(folder); }

  // A fresh machine playing the key script (in graphics mode), with a program's state on it
  // whose character table is loaded.
  common::Module& Start(std::string_view keys);
  // Runs the program as the one started by "Zorv.GAM" under a fresh machine playing the key
  // script; "Map.GAM" is left out, so a hand-over to it ends the run with exit code 1.
  // Returns the exit code.
  int RunAsProgram(void (*program)(platform::Machine&), std::string_view keys);

  // True when the 31 x 31 cell at the corner has the outline of the choosers' cursor.
  bool HasOutline(Corner at) const;

  battle::BattleState battle;  // the world's, for the battle's form of the effects

 private:
  std::unique_ptr<common::Module> module_;
};

// The file name every MemberFile of character k has in the fixture's slot 1.
std::string MemberFile(int16_t character);

}  // namespace party_test
