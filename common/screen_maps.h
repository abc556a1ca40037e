// Screen maps: a MapFile of 60 TileCodes drawn as 10 x 6 tiles of 30 pixels from (10, 10), and the
// TileList whose line k names the picture of TileCode k. The world and the dungeons share these;
// each passes its own TileList.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/module.h"

namespace common {

constexpr std::string_view kWorldTileList = "TypeO.Grd";

// Loads the picture of the TileCode into the TileBuffer.
void LoadTile(Module& m, int16_t code, std::string_view tileList = kWorldTileList);
// Draws the screen's 60 tiles row by row and keeps their codes in the CellTable.
void LoadScreen(Module& m, std::string_view fileName, std::string_view tileList = kWorldTileList);

}  // namespace common
