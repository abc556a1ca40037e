// The dungeon program's own state, on top of what every program carries. One object per run: every
// field starts at zero or empty, so every visit begins afresh on the entrance screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/battle_state.h"
#include "common/module.h"
#include "common/table.h"

namespace dungeon {

inline constexpr std::string_view kDungeonTileList = "TypeD.Grd";

struct Dungeon : common::Module {
  explicit Dungeon(platform::Machine& machine) : Module(machine, "CAVE") {}

  // The PlaceRequest's dungeon form, read once at start-up.
  std::string DungeonName, ScreenPrefix;
  int16_t DungeonLevel = 0;
  // ScreenPrefix + "00.MAP" .. ScreenPrefix + "99.MAP", each filled up to 13 characters.
  common::Table<std::string, 0, 99> ScreenNameTable;
  std::string CurrentMapFile;
  int16_t WalkLoop = 0;

  // The dungeon position, apart from the WorldPosition: the WorldPosition is the dungeon's return
  // position in the SlotFile and stays so for the whole visit. The sector of Walker is unused.
  int16_t DungeonScreen = 0;
  common::Position Walker;
  // Set when the walker meets the Zodiac's second form; the Zodiac's routine reads it.
  int16_t SecondForm = 0;

  battle::BattleState Battle;
};

// Screens 1..100, ten to a row: the screen above s is s - 10, to its right s + 1.
inline constexpr int16_t kFirstScreen = 1, kLastScreen = 100, kScreensPerRow = 10;
// Every visit starts here, whatever the dungeon.
inline constexpr int16_t kEntranceScreen = 95, kEntranceCell = 54;

// A screen that has a MapFile.
constexpr bool IsDungeonScreen(int screen) {
  return screen >= kFirstScreen && screen <= kLastScreen;
}

}  // namespace dungeon
