// The layers from which the world generator builds the world's TileCodes. Internal to the
// generator.
#pragma once

#include <cstdint>
#include <vector>

#include "content/tables/world_map.h"
#include "content/tables/world_tile_looks.h"

namespace content::world_build {

enum Kind : uint8_t { kSea = 0, kInlandWater = 1, kLand = 2, kMountain = 3 };
using tiles::Ground;

struct Terrain {
  static constexpr int kCells = kWorldWidth * kWorldHeight;
  std::vector<uint8_t> kind = std::vector<uint8_t>(kCells, kSea);
  // How far south the climate of each cell lies (the grounds follow each other as it grows),
  // before the places and the mountains have their say.
  std::vector<float> heat = std::vector<float>(kCells, 40.0f);
  // The ground each cell ends up with: mountains and places keep their own ground round them.
  std::vector<Ground> ground = std::vector<Ground>(kCells, Ground::Grass);
  std::vector<Ground> mountain = std::vector<Ground>(kCells, Ground::None);  // snow or grass
  std::vector<int16_t> entrance = std::vector<int16_t>(kCells, 0);
  std::vector<uint8_t> road = std::vector<uint8_t>(kCells, 0);
  // Roads, entrances and the cells beside them: never turned into mountain or water.
  std::vector<uint8_t> keep = std::vector<uint8_t>(kCells, 0);

  static int Index(WorldCell c) { return c.y * kWorldWidth + c.x; }
  static bool Inside(WorldCell c) {
    return c.x >= 0 && c.y >= 0 && c.x < kWorldWidth && c.y < kWorldHeight;
  }
  bool Walkable(WorldCell c) const { return kind[Index(c)] == kLand; }
  bool Wet(int x, int y) const {
    return !Inside({x, y}) || kind[Index({x, y})] == kSea || kind[Index({x, y})] == kInlandWater;
  }
};

// Coast, climate, mountains and rivers.
Terrain MakeTerrain();
// Which mountains stand in the snow and which in the grass: one kind a range.
void SettleMountains(Terrain& t);
// Puts the towns, manors, harbours and dungeons on the land and builds the roads to them.
void PlacePlaces(Terrain& t, World& w);
// The ground of every cell: the climate's, kept by the mountains and the places round them so
// that each stands on its own ground, and stepping only from one ground to the next.
void SettleGrounds(Terrain& t);
// Shapes the waters so that each cell has a shore picture of its own: rivers joined along their
// sides, no water touching only at a corner, no puddles.
void ShapeWaters(Terrain& t);
// The code of a water cell: open water, or the shore whose banks face the land round it.
int16_t WaterTileCode(const Terrain& t, int x, int y);
// Makes facing sector edges agree and turns the layers into TileCodes.
void FinishWorld(Terrain& t, World& w);

// The ground of a climate: snow, snow-grass, grass, dirt or sand as the heat grows.
Ground ClimateGround(float heat);
// The ground a place's picture stands on, for the climate at its cell.
Ground PlaceGround(float heat);
// Whether a place with the given ground may stand at c, beside the mountains and places there.
bool GroundFits(const Terrain& t, WorldCell c, Ground g);

// Smooth value noise in 0..1.
float Noise(float x, float y, uint32_t seed);
// A few octaves of Noise.
float Fractal(float x, float y, uint32_t seed);

}  // namespace content::world_build
