// The game's own tables as data: the characters' names and tales, the abilities and the items.
// With the start tables they are what the table files, the sheets and the empty save slots are
// written from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/start_tables.h"

namespace content {

// What the data set adds to a character's starting member (common/start_tables.h): the name of
// "Init.DAT" and the texts of the selection screen.
struct CharacterData {
  int16_t number;
  std::string name;   // the Name of "Init.DAT"
  std::string title;  // shown under the name on the selection screen
  std::string story;  // the character's tale, for the stat sheets of characters 1..6
  const common::StartingMember& Start() const { return common::StartingMemberOf(number); }
};

// Characters 1..17 in CharacterNumber order.
const std::vector<CharacterData>& Characters();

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
};
// The 13 items in inventory slot order.
const std::vector<ItemData>& Items();

}  // namespace content
