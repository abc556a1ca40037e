// Ground, water, trees and mountains: the tiles the world, the towns and the castles share.
#pragma once

#include "content/art/canvas.h"
#include "content/art/palette.h"

namespace content::art {

inline constexpr int kTileSize = 31;

enum class Ground { Grass, Desert, Snow, Paving, Floor };

Canvas GroundTile(const ArtRamps& a, Ground ground);
Canvas TreeTile(const ArtRamps& a);
Canvas SnowTreeTile(const ArtRamps& a);
Canvas CactusTile(const ArtRamps& a);
Canvas MountainTile(const ArtRamps& a, bool snowy);

// A water cell and the land beside it: the sides (north, east, south, west) and the diagonals
// (north-east, south-east, south-west, north-west) where the neighbouring cell is land. A beach
// runs along every land side and round every land corner, the same width everywhere, so that the
// shore continues from one water tile into the next.
struct Shore {
  bool n = false, e = false, s = false, w = false;
  bool ne = false, se = false, sw = false, nw = false;
};
Canvas WaterTile(const ArtRamps& a, const Shore& shore);

}  // namespace content::art
