// The grounds: the plain tiles of the world, the towns and the castles, and the ground that every
// tree, mountain and entrance of the world stands on.
#pragma once

#include "content/art/canvas.h"
#include "content/art/palette.h"

namespace content::art {

inline constexpr int kTileSize = 31;

// Grass, sand and snow are the three regions; dirt lies between grass and sand and makes the
// roads, snow-grass lies between grass and snow and makes the paths through the snow.
enum class Ground { Grass, Desert, Snow, Dirt, SnowGrass, Paving, Floor };

// Every ground repeats with the 30-pixel step between tiles, so a field of one ground has no
// seam; its details are small and spread over the whole tile, so that the field shows no
// pattern either.
Canvas GroundTile(const ArtRamps& a, Ground ground);
// The ground a road takes through a ground: dirt, and snow-grass through the snow.
Ground RoadOf(Ground ground);

}  // namespace content::art
