// Screen maps: a MapFile of 60 TileCodes drawn as 10 x 6 tiles of 30 pixels from (10, 10), and the
// TileList whose line k names the picture of TileCode k. The world and the dungeons share these;
// each passes its own TileList. The town, castle and story programs carry their tile tables in
// their code and pass their own tile loader instead.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "common/module.h"

namespace common {

constexpr std::string_view kWorldTileList = "TypeO.Grd";

// Loads the picture of the TileCode into the TileBuffer.
void LoadTile(Module& m, int16_t code, std::string_view tileList = kWorldTileList);
// Draws the screen's 60 tiles row by row and keeps their codes in the CellTable.
void LoadScreen(Module& m, std::string_view fileName, std::string_view tileList = kWorldTileList);

// Puts the picture of a TileCode into the TileBuffer.
using TileLoader = std::function<void(Module&, int16_t)>;
// LoadScreen with the tiles loaded by the program's own loader.
void LoadScreen(Module& m, std::string_view fileName, const TileLoader& loadTile);

}  // namespace common
