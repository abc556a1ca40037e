// The layers from which the world generator builds the world's TileCodes. Internal to the
// generator.
#pragma once

#include <cstdint>
#include <vector>

#include "content/tables/world_map.h"

namespace content::world_build {

enum Kind : uint8_t { kSea = 0, kInlandWater = 1, kLand = 2, kMountain = 3 };

struct Terrain {
  std::vector<uint8_t> kind = std::vector<uint8_t>(kWorldWidth * kWorldHeight, kSea);
  std::vector<int16_t> ground = std::vector<int16_t>(kWorldWidth * kWorldHeight, 1);
  std::vector<int16_t> decor = std::vector<int16_t>(kWorldWidth * kWorldHeight, 0);
  std::vector<int16_t> entrance = std::vector<int16_t>(kWorldWidth * kWorldHeight, 0);
  // Roads, entrances and the cells beside them: never turned into mountain or water.
  std::vector<uint8_t> keep = std::vector<uint8_t>(kWorldWidth * kWorldHeight, 0);

  static int Index(WorldCell c) { return c.y * kWorldWidth + c.x; }
  static bool Inside(WorldCell c) {
    return c.x >= 0 && c.y >= 0 && c.x < kWorldWidth && c.y < kWorldHeight;
  }
  bool Walkable(WorldCell c) const {
    const auto k = kind[Index(c)];
    return k == kLand;
  }
};

// Coast, regions, mountains, rivers and forests.
Terrain MakeTerrain();
// Puts the towns, manors, harbours and dungeons on the land and builds the roads to them.
void PlacePlaces(Terrain& t, World& w);
// Makes facing sector edges agree and turns the layers into TileCodes.
void FinishWorld(Terrain& t, World& w);

// Smooth value noise in 0..1.
float Noise(float x, float y, uint32_t seed);
// A few octaves of Noise.
float Fractal(float x, float y, uint32_t seed);

}  // namespace content::world_build
