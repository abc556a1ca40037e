// The game's own tables as data: the characters with their first stats and abilities, the
// abilities and the items. The table files, the sheets and the empty save slots are written from
// them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace content {

struct CharacterData {
  int16_t number;
  std::string name;         // the Name of "Init.DAT"
  std::string stem;         // the Stem: member file and front walker picture
  std::string abilityStem;  // the AbilityFile stem
  int16_t hp, ap, intelligence, agility, attack, defence;
  std::string weapon, armour;
  int32_t gold, nextExp;
  int16_t weaponKind;
  std::array<std::string, 6> abilities;
  std::string title;  // shown under the name on the selection screen
  std::string story;  // the character's tale, for the stat sheets of characters 1..6
};

// Characters 1..17 in CharacterNumber order.
const std::vector<CharacterData>& Characters();
// The number of stat sheet pages of characters 1..6.
inline constexpr int kPageCounts[6] = {3, 4, 3, 3, 3, 2};

struct AbilityData {
  std::string name;
  int16_t apCost;
  char kind;
  std::string effect;
  std::string what;  // one line for the skill sheets
};
// The 49 abilities, in the order of "Ability.sav".
const std::vector<AbilityData>& Abilities();

struct ItemData {
  std::string name;
  char kind;
  std::string effect;
  std::string shownName;  // the name in the item store
  int16_t minLevel;
  int16_t price;
  int16_t count;  // in a new game
};
// The 13 items in inventory slot order.
const std::vector<ItemData>& Items();

}  // namespace content
