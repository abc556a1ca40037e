#include "content/art/dungeon_depths.h"

#include <algorithm>
#include <cmath>

#include "content/art/noise.h"

namespace content::art {

namespace {

// Where the floor breaks off in column x: a ragged edge that repeats with the tile, so a row of
// these tiles shares one edge.
int LipOf(int x, uint32_t seed) {
  return 3 + static_cast<int>(3.0f * PeriodicNoise(static_cast<float>(x), 0, 5, 30, seed));
}

void FloorAbove(Canvas& c, const Canvas& floor, const ArtRamps& a, uint32_t seed) {
  for (int x = 0; x < 31; ++x) {
    const int lip = LipOf(x % 30, seed);
    for (int y = 0; y < lip; ++y) c.Set(x, y, floor.At(x, y));
    c.Set(x, lip - 1, a.stone[6]);  // the worn edge catches the light
    c.Set(x, lip, a.ink);
  }
}

}  // namespace

Canvas ChasmTile(const ArtRamps& a, const Canvas& floor) {
  Canvas c(31, 31);
  for (int y = 0; y < 31; ++y)
    for (int x = 0; x < 31; ++x) {
      const int lip = LipOf(x % 30, 171);
      const float depth = std::clamp((y - lip) / 18.0f, 0.0f, 1.0f);
      // The far wall of the chasm: rock in ledges, fading into the dark as it falls away.
      const float n = PeriodicNoise(static_cast<float>(x), y * 2.0f, 3, 30, 172);
      float level = 0.5f * std::pow(1.0f - depth, 1.6f) * (0.7f + 0.3f * n);
      if ((y - lip) % 5 == 4 && depth < 0.7f) level *= 0.5f;
      int16_t colour = depth < 0.75f ? a.rock.At(level) : a.night.At(0.02f);
      // Mist far below, every other pixel.
      if (depth > 0.8f && (x + y) % 2 == 0 && n > 0.6f) colour = a.night[2];
      c.Set(x, y, colour);
    }
  FloorAbove(c, floor, a, 171);
  return c;
}

Canvas DeepWaterTile(const ArtRamps& a, const Canvas& floor) {
  Canvas c(31, 31);
  for (int y = 0; y < 31; ++y)
    for (int x = 0; x < 31; ++x) {
      const int lip = LipOf(x % 30, 173);
      // The wall under the rim throws its shadow on the water; the water darkens as it deepens
      // towards the middle and lightens in slow rings round a drip.
      const float shade = std::clamp((y - lip) / 6.0f, 0.0f, 1.0f);
      const float d = std::hypot((x - 17.0f) / 1.3f, y - 19.0f);
      const bool ring = std::fabs(std::fmod(d, 5.0f) - 2.5f) < 0.45f && d < 13;
      float level = 0.02f + 0.14f * shade - 0.06f * std::clamp(1.0f - d / 12.0f, 0.0f, 1.0f);
      level += 0.05f * PeriodicNoise(static_cast<float>(x), y * 2.0f, 3, 30, 174);
      if (ring) level += 0.1f;
      c.Set(x, y, a.water.At(level));
    }
  // Light from the room glints on the ripples.
  for (int k = 0; k < 5; ++k) {
    const int x = 4 + static_cast<int>(Hash(k, 1, 175) % 22),
              y = 12 + static_cast<int>(Hash(k, 2, 175) % 15);
    c.Set(x, y, a.water[6]);
    c.Set(x + 1, y, a.water[5]);
  }
  FloorAbove(c, floor, a, 173);
  return c;
}

}  // namespace content::art
