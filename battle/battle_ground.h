// Where a battle is fought, as the program that fights tells it. The world and the dungeon share
// every routine of the battle; they differ only in the tiles the screen is drawn with, the name
// the dungeon draws again over its screen afterwards, and how the enemy group is chosen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/module.h"
#include "common/screen_maps.h"

namespace battle {

struct BattleForm {
  std::string tileList{common::kWorldTileList};
  // The dungeon's enemies come from its own file by its level; the world's from the walker's
  // ground by the loaded member's level.
  bool dungeon = false;
  int16_t dungeonLevel = 0;
  std::string caption;  // drawn again at (110, 1) after the battle; the world draws none
};

inline BattleForm WorldForm() {
  return {};
}
inline BattleForm DungeonForm(std::string_view dungeonName, int16_t dungeonLevel) {
  return {"TypeD.Grd", true, dungeonLevel, std::string(dungeonName)};
}

// The screen on display and the walker on it: the TileCode under the walker's cell is the
// battle's backdrop, and the screen and the walker are drawn again when the battle is over.
struct BattleGround {
  BattleForm form;
  std::string mapFile;
  common::Position walker;
};

}  // namespace battle
