// "MAP.BKG": the world overview of the map viewer, one pixel per world cell, drawn from the
// world maps of the game folder.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "content/art/canvas.h"
#include "content/art/palette.h"

namespace content::art {

inline constexpr int kSectors = 238;
using WorldCodes = std::vector<std::array<int16_t, 60>>;  // sector 1..238 at index 0..237

// The overview colour of a world TileCode.
uint8_t OverviewColour(int16_t code);
WorldCodes ReadWorldMaps(const std::filesystem::path& gameDir);
Canvas OverviewMap(const ArtRamps& a, const WorldCodes& world);

}  // namespace content::art
