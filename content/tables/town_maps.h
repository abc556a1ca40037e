// The maps of the town, home-castle and story programs: the eleven towns, the fifteen building
// interiors and the nine screens of each home castle.
#pragma once

#include <filesystem>

#include "content/tables/world_map.h"

namespace content {

void WriteTownMaps(const std::filesystem::path& gameDir, const World& world);
void WriteInteriorMaps(const std::filesystem::path& gameDir);
void WriteCastleMaps(const std::filesystem::path& gameDir);

// The screen stems of the home castles and the first letters of their keepers' names.
struct CastleStyle {
  const char* stem;
  char style;  // 'G', 'S' or 'D'
};
inline constexpr CastleStyle kCastles[6] = {{"Daithen", 'S'}, {"Elkwood", 'S'}, {"Sylvan", 'G'},
                                            {"Arcan", 'S'},   {"Kagemor", 'G'}, {"Dravim", 'G'}};

}  // namespace content
