// A dungeon as its hundred screen maps draw it, with what each tile means to the walker by the
// direction of the step onto it (the dungeon program's own tile set). From them the player finds
// the shortest way to the tile of a story event, a scene or a boss, met from its side, and the
// way out below the last row of screens.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dungeon/dungeon_tiles.h"
#include "platform/game_folder.h"

namespace replay {

// A cell of a screen of the dungeon (screens 1..100).
struct Room {
  int16_t screen = 0, cell = 0;
  auto operator<=>(const Room&) const = default;
};

struct DungeonLeg {
  enum class Kind { Step, Passage, Edge, Meet, Exit };
  std::string key;
  Room to;  // where the walker stands after the key
  Kind kind = Kind::Step;
};
using DungeonRoute = std::vector<DungeonLeg>;

class DungeonAtlas {
 public:
  DungeonAtlas(const platform::GameFolder& files, const std::string& screenPrefix);

  // The way from the room to a meeting with the routine (the last key bumps into its tile).
  std::optional<DungeonRoute> RouteTo(Room from, dungeon::Step routine) const;
  // The way out below the bottom row of screens.
  std::optional<DungeonRoute> RouteOut(Room from) const;
  // A step from the room onto a floor tile of the same screen, if there is one.
  std::optional<DungeonLeg> FloorStep(Room from) const;

 private:
  std::optional<DungeonRoute> Search(Room from, std::optional<dungeon::Step> routine) const;
  std::vector<std::optional<std::array<int16_t, 60>>> screens_;  // index screen - 1
};

}  // namespace replay
