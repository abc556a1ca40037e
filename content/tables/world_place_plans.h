// The places of the world as the generator is asked for them: what each is, the region whose
// road network it joins, the cell it would stand on (the nearest that fits is taken) and its
// record's contents. Internal to the generator.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/tables/world_map.h"

namespace content::world_build {

enum class PlaceKind { Town, Manor, Harbour, Dungeon };

// The regions a road network joins: the north and middle of the continent, the desert south of
// the great range, and the three isles. Harbours and the underground passage link them.
enum Region { kNorth, kSouth, kEastIsle, kDesertIsle, kSouthIsle };

struct PlacePlan {
  PlaceKind kind;
  Region region;
  WorldCell want;
  std::string name;         // town, castle or dungeon name; harbour: its own label
  int16_t owner = 0;        // manors
  std::string stem;         // manors: ScreenStem; dungeons: ScreenPrefix
  int16_t level = 0;        // dungeons
  int16_t codeBase = 0;     // entrance code of the G form (S = +1, D = +2); 0: town by size
  std::string other;        // harbours: the label of the harbour at the other end
  std::string destination;  // harbours: the name shown in the question
};

std::vector<PlacePlan> PlacePlans();

// The order of the dungeon records: the story's order, with the two passage ends as records 4
// and 9, which the map viewer leaves out of its list.
extern const char* const kDungeonOrder[13];

}  // namespace content::world_build
