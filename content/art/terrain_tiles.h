// What stands on the world's grounds: woods, firs, cacti and mountains, each drawn on the ground
// it stands on in the maps (grass, snow, sand; the mountains on grass or snow).
#pragma once

#include "content/art/canvas.h"
#include "content/art/ground_tiles.h"
#include "content/art/palette.h"

namespace content::art {

Canvas TreeTile(const ArtRamps& a);      // three broad-leaved trees on grass
Canvas SnowTreeTile(const ArtRamps& a);  // firs under snow on snow
Canvas CactusTile(const ArtRamps& a);    // a saguaro and a barrel cactus on sand
// Three peaks of different heights on the grass, or snow-capped on the snow; their feet reach
// the sides of the tile, so that a range runs on from one tile into the next.
Canvas MountainTile(const ArtRamps& a, bool snowy);
// The peaks of a mountain tile in the given rock over what c shows, snow-capped when snowy.
void DrawPeaks(Canvas& c, const ArtRamps& a, const Ramp& rock, bool snowy);

}  // namespace content::art
