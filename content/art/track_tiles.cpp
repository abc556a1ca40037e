#include "content/art/track_tiles.h"

#include <algorithm>
#include <cmath>

#include "content/art/noise.h"
#include "content/art/terrain_tiles.h"

namespace content::art {

namespace {

// How strongly the ground of a track tile is worn at (x, y), 0 (not at all) to 1: strongest in
// the middle, still worn across the middle of every side so that a track runs on in any
// direction, and least in the corners, where the tile meets the open ground round it.
float TrackWear(int x, int y) {
  float dx = std::fabs((x % kTileStep) - 15.0f) / 15.0f;
  float dy = std::fabs((y % kTileStep) - 15.0f) / 15.0f;
  return std::clamp(1.0f - 0.8f * dx * dy, 0.0f, 1.0f);
}

// Where a pixel of a track tile lies between the worn middle and the untouched ground. The
// noise roughens the border so the track has soft, ragged edges instead of a drawn outline.
enum class Band { Ground, Verge, Edge, Core };

float WearNoise(int x, int y, uint32_t seed) {
  float fx = static_cast<float>(x), fy = static_cast<float>(y);
  return 0.6f * PeriodicNoise(fx, fy, 5, kTileStep, seed) +
         0.4f * PeriodicNoise(fx, fy, 3, kTileStep, seed + 1) - 0.5f;
}

Band BandAt(int x, int y, uint32_t seed) {
  float s = TrackWear(x, y) + 0.5f * WearNoise(x, y, seed);
  if (s > 0.64f) return Band::Core;
  if (s > 0.5f) return Band::Edge;
  if (s > 0.42f) return Band::Verge;
  return Band::Ground;
}

// Both tiles are built from pixel positions taken modulo the step, so column 30 equals column 0
// and row 30 row 0: a track tile meets the next one without a seam.
template <typename Paint>
Canvas Track(Paint paint) {
  Canvas c(kTileSize, kTileSize);
  for (int y = 0; y < kTileSize; ++y)
    for (int x = 0; x < kTileSize; ++x) c.Set(x, y, paint(x % kTileStep, y % kTileStep));
  return c;
}

// Footprints and stones pressed into the worn middle: a few pixels that repeat with the tile.
bool Pressed(int x, int y, uint32_t seed) {
  return Random01(x, y, seed) > 0.93f;
}

}  // namespace

Canvas GrassDesertTile(const ArtRamps& a) {
  const Canvas sand = GroundTile(a, Ground::Desert);
  return Track([&](int x, int y) -> int16_t {
    float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // Dry grass in clumps over the sand: between the green of the grass and the desert's sand.
    auto dryGround = [&]() -> int16_t {
      float clump = PeriodicNoise(fx, fy, 3, kTileStep, 71);
      if (clump > 0.6f) return (x + y) % 3 == 0 ? a.grass[2] : a.grass[4];
      if (clump > 0.52f) return a.lime[2];
      return sand.At(x, y);
    };
    switch (BandAt(x, y, 73)) {
      case Band::Ground:
        return dryGround();
      case Band::Verge:
        return Random01(x, y, 74) > 0.5f ? a.sand[3] : dryGround();
      case Band::Edge:
        return a.sand.At(0.42f + 0.2f * PeriodicNoise(fx, fy, 3, kTileStep, 75));
      case Band::Core:
        // Tufts that survive between the wheel tracks, kept to the middle like the snow's.
        if (PeriodicNoise(fx, fy, 3, kTileStep, 78) * TrackWear(x, y) > 0.68f)
          return Random01(x, y, 79) > 0.5f ? a.lime[2] : a.grass[3];
        if (Pressed(x, y, 76)) return a.sand[1];
        return a.sand.At(0.2f + 0.2f * PeriodicNoise(fx, fy, 3, kTileStep, 77));  // packed earth
    }
    return sand.At(x, y);
  });
}

Canvas GrassSnowTile(const ArtRamps& a) {
  const Canvas snow = GroundTile(a, Ground::Snow);
  return Track([&](int x, int y) -> int16_t {
    float fx = static_cast<float>(x), fy = static_cast<float>(y);
    switch (BandAt(x, y, 81)) {
      case Band::Ground:
        return snow.At(x, y);
      case Band::Verge:
        return Random01(x, y, 82) > 0.5f ? a.snow[5] : snow.At(x, y);
      case Band::Edge:
        return a.snow.At(0.4f +
                         0.2f * PeriodicNoise(fx, fy, 3, kTileStep, 83));  // packed grey snow
      case Band::Core:
        // Bare ground where the snow is trodden through: winter grass and mud, kept to the
        // middle so that none is cut off where the tile meets open snow.
        if (PeriodicNoise(fx, fy, 3, kTileStep, 84) * TrackWear(x, y) > 0.58f) {
          float earth = PeriodicNoise(fx, fy, 3, kTileStep, 85);
          if (earth > 0.6f) return a.grass.At(0.15f + 0.2f * Random01(x, y, 90));
          return a.rock.At(0.3f + 0.3f * earth + 0.15f * Random01(x, y, 89));
        }
        if (Pressed(x, y, 86)) return a.snow[1];
        return a.snow.At(0.25f + 0.2f * PeriodicNoise(fx, fy, 3, kTileStep, 88));  // grey slush
    }
    return snow.At(x, y);
  });
}

}  // namespace content::art
