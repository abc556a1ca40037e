// The world program's own state, on top of what every program carries. One object per run of the
// program: every field starts at zero or empty, and nothing survives a hand-over.
#pragma once

#include <cstdint>
#include <string>

#include "battle/battle_state.h"
#include "common/module.h"
#include "common/place_tables.h"
#include "common/story_progress.h"
#include "common/table.h"

namespace world {

struct World : common::Module {
  explicit World(platform::Machine& machine) : Module(machine, "ZORV") {}

  // "WORLD000.MAP" .. "WORLD237.MAP", each filled up to 13 characters.
  common::Table<std::string, 0, 237> ScreenNameTable;
  std::string CurrentMapFile;
  int16_t WalkLoop = 0;
  int16_t CutScenePending = 0;

  battle::BattleState Battle;

  // The record each entrance read last: when none matches, the last one read stays in effect.
  common::TownRecord Town;
  common::ManorRecord Manor;
  common::HarbourRecord Harbour;
  common::DungeonRecord Dungeon;
  int16_t DungeonCount = 0;  // read from the table and not used here
  common::StoryValueTable StoryValues;
};

// Sectors of the world: 1..238, fourteen to a row; a Cell is 0..59.
constexpr int16_t kFirstSector = 1, kLastSector = 238, kSectorsPerRow = 14;

// True for a position that names a place of the world: a sector that has a MapFile and a cell on
// the screen. Positions from files are tested before the world is drawn from them.
inline bool InWorld(const common::Position& at) {
  return at.sector >= kFirstSector && at.sector <= kLastSector && at.cell >= 0 && at.cell <= 59;
}

}  // namespace world
