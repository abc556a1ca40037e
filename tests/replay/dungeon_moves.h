// A dungeon walked as a player walks it: from screen 95 over its screens and passages to the tile
// of the story's event, scene or boss there, every battle on the way fought where it comes; or
// back out below the last row of screens.
#pragma once

#include <string>
#include <vector>

#include "dungeon/dungeon_tiles.h"
#include "tests/replay/battle_moves.h"
#include "tests/replay/dungeon_atlas.h"
#include "tests/replay/player.h"

namespace replay {

class DungeonVisit {
 public:
  // At the dungeon program's first key: screen 95, cell 54.
  DungeonVisit(Player& p, const std::string& screenPrefix, std::vector<FoughtBattle>& battles);

  // Walks up to the routine's tile and meets it: the routine has begun when this returns true.
  // False when the party fell on the way.
  bool Meet(dungeon::Step routine);
  // Out of the dungeon: the world program starts. False when the party fell on the way.
  bool Leave();
  // To and fro beside the entrance until one battle has been fought. False when the party fell.
  bool FightOne();

 private:
  bool Follow(const DungeonRoute& route);

  Player& p_;
  DungeonMaps atlas_;
  std::vector<FoughtBattle>& battles_;
  Room at_{95, 54};
};

}  // namespace replay
