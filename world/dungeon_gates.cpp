#include <string_view>

#include "world/dungeon_entrance.h"

namespace world {

bool GateOpen(std::string_view name, const common::StoryValueTable& sv) {
  // Each gate opens when the story reaches its dungeon and closes once the story has passed it.
  if (name == "Zodiac Cave") return sv[1] != 1;
  if (name == "Misty Tower") return !(sv[1] == 0 || sv[2] == 1);
  if (name == "The Apocalypse") return !(sv[2] == 0 || sv[3] == 3);
  if (name == "Aboo's Cavern") return !(sv[3] == 0 || sv[4] == 3);
  if (name == "Heftak Ruins") return sv[4] == 1;
  if (name == "Masreth's Cave") return !(sv[4] < 3 || sv[5] == 1);
  if (name == "Rezmus' Ruins") return !(sv[5] == 0 || sv[6] == 1);
  if (name == "Viira's Tower") return sv[6] != 0;
  if (name == "Tower of Infinite") return sv[7] != 0;
  return true;
}

bool IsPassage(std::string_view name) {
  return name == "Under Pass" || name == "Dungeon Pass";
}

}  // namespace world
