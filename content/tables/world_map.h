// The world: 238 sectors of 10 x 6 cells, 14 sectors wide and 17 high, generated as one grid of
// 140 x 102 cells, with the places that the four place tables describe.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/tables/game_files.h"

namespace content {

inline constexpr int kWorldWidth = 140, kWorldHeight = 102;

// A cell of the world grid.
struct WorldCell {
  int x = 0, y = 0;
  bool operator==(const WorldCell&) const = default;
};

// The WorldPosition of a cell: sector 1..238, cell 0..59 and the walker's pixel corner.
struct WorldPosition {
  int16_t sector = 0, cell = 0, x = 0, y = 0;
};
WorldPosition PositionOf(WorldCell c);
WorldCell CellOf(int sector, int cell);

struct TownPlace {
  WorldCell at;
  std::string name;
};
struct ManorPlace {
  WorldCell at;
  std::string castleName;
  int16_t owner = 0;
  std::string screenStem;
};
struct HarbourPlace {
  char id = 'G';
  WorldCell at;
  WorldCell destination;  // the plain cell beside the harbour at the other end
  std::string destinationName;
};
struct DungeonPlace {
  std::string tag;
  std::string name;
  WorldCell at;
  WorldCell back;  // return position: a plain cell beside the entrance, or the passage's far end
  std::string prefix;
  int16_t level = 0;
  int16_t required = 18;
};

struct World {
  std::vector<int16_t> codes = std::vector<int16_t>(kWorldWidth * kWorldHeight, 4);
  std::vector<TownPlace> towns;        // in the raster order of their markers on the overview
  std::vector<ManorPlace> manors;      // the same
  std::vector<HarbourPlace> harbours;  // two records per route, one at each end
  std::vector<DungeonPlace> dungeons;  // records 4 and 9 are the two ends of the passage

  int16_t& At(WorldCell c) { return codes[c.y * kWorldWidth + c.x]; }
  int16_t At(WorldCell c) const { return codes[c.y * kWorldWidth + c.x]; }
  CellCodes Sector(int sector) const;
};

World BuildWorld();

// Blocked for the world walker: Ocean, mountains and every water tile.
inline bool WorldBlocked(int16_t code) {
  return code == 4 || (code >= 10 && code <= 34);
}

}  // namespace content
