// The world's tile set: the picture of every world TileCode, as the list "TypeO.Grd" names them.
#pragma once

#include <string>
#include <vector>

#include "content/art/art_set.h"
#include "content/art/palette.h"

namespace content::art {

// Line k of "TypeO.Grd": the picture of world TileCode k (k = 1..69).
const std::vector<std::string>& WorldTileNames();
void AddWorldTiles(ArtSet& art, const ArtRamps& a);

}  // namespace content::art
