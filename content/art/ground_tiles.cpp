#include "content/art/ground_tiles.h"

#include <algorithm>
#include <cmath>

#include "content/art/noise.h"
#include "content/art/paint.h"

namespace content::art {

namespace {

// The last row and column of a tile lie under the next tile on screen; making them equal to the
// first keeps a ground that repeats with the tile seamless.
void MakePeriodic(Canvas& c) {
  for (int i = 0; i < kTileSize; ++i) {
    c.Set(kTileStep, i, c.At(0, i));
    c.Set(i, kTileStep, c.At(i, 0));
  }
}

void SetWrapped(Canvas& c, int x, int y, int16_t colour) {
  c.Set(((x % kTileStep) + kTileStep) % kTileStep, ((y % kTileStep) + kTileStep) % kTileStep,
        colour);
}

// Paints every pixel of the tile by its place in the 30-pixel repeat.
template <typename Paint>
void PaintPeriodic(Canvas& c, Paint paint) {
  for (int y = 0; y < kTileStep; ++y)
    for (int x = 0; x < kTileStep; ++x) c.Set(x, y, paint(x, y));
  MakePeriodic(c);
}

float Fine(int x, int y, uint32_t seed) {
  return PeriodicNoise(static_cast<float>(x), static_cast<float>(y), 3, kTileStep, seed);
}

float Coarse(int x, int y, uint32_t seed) {
  return PeriodicNoise(static_cast<float>(x), static_cast<float>(y), 5, kTileStep, seed) * 0.6f +
         Fine(x, y, seed + 1) * 0.4f;
}

// Short grass blades at places that repeat with the tile.
void GrassBlades(Canvas& c, const ArtRamps& a, uint32_t seed) {
  for (int k = 0; k < 22; ++k) {
    int x = static_cast<int>(Hash(k, 1, seed) % kTileStep);
    int y = static_cast<int>(Hash(k, 2, seed) % kTileStep);
    SetWrapped(c, x, y, a.grass[6]);
    SetWrapped(c, x, y + 1, a.grass[2]);
    if (k % 3 == 0) SetWrapped(c, x - 1, y + 1, a.grass[5]);
  }
}

// Wind ripples: short crests that the noise bends and breaks, lit on the windward side, so the
// desert shows no stripes that repeat across a field.
void Sand(Canvas& c, const ArtRamps& a) {
  FillGround(c, a.sand, 21, 0.5f, 0.85f);
  for (int y = 0; y < kTileStep; ++y)
    for (int x = 0; x < kTileStep; ++x) {
      const float bend = 4.0f * Coarse(x, y, 24);
      const float wave =
          std::fmod(y + bend + 2.0f * std::sin(x * 2 * 3.14159265f / kTileStep), 7.5f);
      if (Fine(x, y, 25) < 0.35f) continue;  // the crest breaks off here
      if (wave < 1.0f)
        c.Set(x, y, a.sand[7]);
      else if (wave < 2.0f)
        c.Set(x, y, a.sand[3]);
    }
  MakePeriodic(c);
}

// Packed earth with tufts of dry grass and a few stones: a road through the grass or the sand,
// and the dry land between them. Its tufts are single blades and dabs, not a pattern, so a road
// or a field of dirt shows no repeat.
void Dirt(Canvas& c, const ArtRamps& a) {
  PaintPeriodic(c, [&](int x, int y) -> int16_t {
    const float earth = Coarse(x, y, 141), tuft = Fine(x, y, 143);
    if (tuft > 0.64f && Random01(x, y, 144) > 0.35f) return a.straw[2 + (Hash(x, y, 148) % 3)];
    if (Random01(x, y, 145) > 0.975f) return a.rock[5];
    if (Random01(x, y, 146) > 0.975f) return a.sand[1];
    return a.sand.At(0.14f + 0.28f * earth);
  });
  // Blades of dry grass standing up from the earth.
  for (int k = 0; k < 16; ++k) {
    const int x = static_cast<int>(Hash(k, 1, 147) % kTileStep);
    const int y = static_cast<int>(Hash(k, 2, 147) % kTileStep);
    SetWrapped(c, x, y, a.straw[4]);
    SetWrapped(c, x, y + 1, a.straw[1]);
  }
  MakePeriodic(c);
}

// Snow thinning out: tufts of winter grass and bare earth show through it, thicker here and
// thinner there, in grains too small to make a shape that the eye could find again on the next
// tile; a drift's lower edge is shaded where a tuft lies below it.
void SnowGrass(Canvas& c, const ArtRamps& a) {
  auto bare = [&](int x, int y) {
    x = (x + kTileStep) % kTileStep;
    y = (y + kTileStep) % kTileStep;
    const float thick = 0.4f + 0.45f * (Coarse(x, y, 151) - 0.5f);
    // Grains of two pixels across, lying in rows offset by one.
    return Random01((x + (y % 2)) / 2, y, 152) < thick;
  };
  PaintPeriodic(c, [&](int x, int y) -> int16_t {
    if (bare(x, y)) {
      const uint32_t h = Hash(x, y, 153) % 6;
      return h == 0 ? a.straw[2] : h == 1 ? a.rock[3] : a.grass[2 + h % 2];
    }
    if (bare(x, y + 1)) return a.snow[4];
    return a.snow.At(0.62f + 0.3f * Coarse(x, y, 155));
  });
}

// Cobbles: rounded stones round jittered centres on a grid that repeats with the tile, the
// joints where two stones meet.
void PavingStones(Canvas& c, const ArtRamps& a) {
  constexpr int kCell = 6, kCells = kTileStep / kCell;
  auto centre = [](int i, int j, float& cx, float& cy) {
    int wi = (i + kCells) % kCells, wj = (j + kCells) % kCells;
    cx = i * kCell + 1.0f + Random01(wi, wj, 41) * 4.0f;
    cy = j * kCell + 1.0f + Random01(wi, wj, 42) * 4.0f;
  };
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      int px = x % kTileStep, py = y % kTileStep;
      float best = 1e9f, second = 1e9f;
      int bestI = 0, bestJ = 0;
      for (int j = py / kCell - 1; j <= py / kCell + 1; ++j)
        for (int i = px / kCell - 1; i <= px / kCell + 1; ++i) {
          float cx, cy;
          centre(i, j, cx, cy);
          float d = std::hypot(px - cx, py - cy);
          if (d < best) {
            second = best;
            best = d;
            bestI = i;
            bestJ = j;
          } else if (d < second) {
            second = d;
          }
        }
      float shade = Random01((bestI + kCells) % kCells, (bestJ + kCells) % kCells, 43);
      int16_t colour;
      if (second - best < 1.1f)
        colour = a.rock[2];
      else
        colour = a.bone.At(0.3f + 0.35f * shade + (best < 1.5f ? 0.15f : 0.0f) - best * 0.03f);
      c.Set(x, y, colour);
    }
}

void FloorBoards(Canvas& c, const ArtRamps& a) {
  FillGround(c, a.wood, 57, 0.45f, 0.7f);
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      int board = (x % kTileStep) / 5;
      bool seam = (x % kTileStep) % 5 == 4;
      bool end = ((y % kTileStep) + board * 7) % kTileStep == 0;
      if (seam || end) c.Set(x, y, a.wood[2]);
      float grain = PeriodicNoise(static_cast<float>(x), y * 0.2f, 3, kTileStep, 5 + board);
      if (!seam && !end && grain > 0.7f) c.Set(x, y, a.wood[3]);
    }
}

}  // namespace

Canvas GroundTile(const ArtRamps& a, Ground ground) {
  Canvas c(kTileSize, kTileSize);
  switch (ground) {
    case Ground::Grass:
      FillGround(c, a.grass, 11, 0.35f, 0.65f);
      GrassBlades(c, a, 12);
      break;
    case Ground::Desert:
      Sand(c, a);
      break;
    case Ground::Snow:
      FillGround(c, a.snow, 31, 0.62f, 1.0f);
      Speckle(c, a.snow[4], 32, 0.94f);
      break;
    case Ground::Dirt:
      Dirt(c, a);
      break;
    case Ground::SnowGrass:
      SnowGrass(c, a);
      break;
    case Ground::Paving:
      PavingStones(c, a);
      break;
    case Ground::Floor:
      FloorBoards(c, a);
      break;
  }
  MakePeriodic(c);
  return c;
}

Ground RoadOf(Ground ground) {
  return ground == Ground::Snow || ground == Ground::SnowGrass ? Ground::SnowGrass : Ground::Dirt;
}

}  // namespace content::art
