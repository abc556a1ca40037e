// The world program's own state, on top of what every program carries. One object per run of the
// program: every field starts at zero or empty, and nothing survives a hand-over.
#pragma once

#include <cstdint>
#include <string>

#include "common/module.h"
#include "common/table.h"

namespace world {

// The place tables key their records by the WorldPosition of the entrance tile.
struct TownRecord {
  std::string Tag;
  common::Position At;
  std::string TownName;
};

struct ManorRecord {
  std::string Tag;
  common::Position At;
  std::string CastleName;
  int16_t OwnerNumber = 0;
  std::string ScreenStem;
};

struct HarbourRecord {
  std::string HarbourId;
  common::Position At;
  common::Position Destination;
  std::string DestinationName;
};

struct DungeonRecord {
  std::string Tag;
  std::string DungeonName;
  common::Position Entrance;
  common::Position Return;
  std::string ScreenPrefix;
  int16_t DungeonLevel = 0;
  int16_t RequiredNumber = 0;
};

using StoryValueTable = common::Table<int16_t, 1, 8>;

struct World : common::Module {
  explicit World(platform::Machine& machine) : Module(machine, "ZORV") {}

  // "WORLD000.MAP" .. "WORLD237.MAP", each filled up to 13 characters.
  common::Table<std::string, 0, 237> ScreenNameTable;
  std::string CurrentMapFile;
  int16_t WalkLoop = 0;
  int16_t CutScenePending = 0;

  // The battle's turn and outcome, reset when the program starts.
  int16_t BattleTurn = 0;
  int16_t BattlePhase = 0;

  // The record each entrance read last: when none matches, the last one read stays in effect.
  TownRecord Town;
  ManorRecord Manor;
  HarbourRecord Harbour;
  DungeonRecord Dungeon;
  int16_t DungeonCount = 0;  // read from the table and not used here
  StoryValueTable StoryValues;
};

// Sectors of the world: 1..238, fourteen to a row; a Cell is 0..59.
constexpr int16_t kFirstSector = 1, kLastSector = 238, kSectorsPerRow = 14;

// True for a position that names a place of the world: a sector that has a MapFile and a cell on
// the screen. Positions from files are tested before the world is drawn from them.
inline bool InWorld(const common::Position& at) {
  return at.sector >= kFirstSector && at.sector <= kLastSector && at.cell >= 0 && at.cell <= 59;
}

}  // namespace world
