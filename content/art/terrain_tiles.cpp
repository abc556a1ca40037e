#include "content/art/terrain_tiles.h"

#include <algorithm>
#include <cmath>

#include "content/art/noise.h"
#include "content/art/paint.h"

namespace content::art {

namespace {

constexpr float kPi = 3.14159265f;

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

void DesertRipples(Canvas& c, const ArtRamps& a) {
  for (int x = 0; x < c.Width(); ++x) {
    float wave = 2.0f * std::sin(2 * kPi * x / kTileStep);
    for (int y = 0; y < c.Height(); ++y) {
      int band = static_cast<int>(std::floor(y + wave + 30)) % 10;
      if (band == 0) c.Set(x, y, a.sand[3]);
      if (band == 1) c.Set(x, y, a.sand[6]);
    }
  }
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

// The shade under a tree or a rock: every other pixel of an ellipse in the ground's dark.
void Shadow(Canvas& c, int16_t dark, float cx, float cy, float rx, float ry) {
  for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry); ++y)
    for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x) {
      float nx = (x - cx) / rx, ny = (y - cy) / ry;
      if (nx * nx + ny * ny <= 1.0f && (x + y) % 2 == 0) c.Set(x, y, dark);
    }
}

// Bare stony earth: the foot of the mountains away from the snow. Darker than the sand and
// browner than the grass, so one mountain picture sits in the desert as well as in the meadows.
void StonyEarth(Canvas& c, const ArtRamps& a) {
  FillGround(c, a.sand, 23, 0.1f, 0.4f);
  for (int k = 0; k < 14; ++k) {
    int x = static_cast<int>(Hash(k, 1, 24) % kTileStep),
        y = static_cast<int>(Hash(k, 2, 24) % kTileStep);
    SetWrapped(c, x, y, a.rock[5]);
    SetWrapped(c, x + 1, y, a.rock[3]);
    SetWrapped(c, x, y + 1, a.rock[1]);
  }
  MakePeriodic(c);
}

}  // namespace

Canvas GroundTile(const ArtRamps& a, Ground ground) {
  Canvas c(kTileSize, kTileSize);
  switch (ground) {
    case Ground::Grass:
      FillGround(c, a.grass, 11, 0.3f, 0.7f);
      GrassBlades(c, a, 12);
      break;
    case Ground::Desert:
      FillGround(c, a.sand, 21, 0.5f, 0.85f);
      DesertRipples(c, a);
      break;
    case Ground::Snow:
      FillGround(c, a.snow, 31, 0.62f, 1.0f);
      Speckle(c, a.snow[4], 32, 0.94f);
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

Canvas TreeTile(const ArtRamps& a) {
  Canvas c = GroundTile(a, Ground::Grass);
  Shadow(c, a.grass[1], 17, 26, 10, 3);
  ShadeRect(c, 13, 18, 17, 27, a.wood, 0.1f, 0.6f);
  Canvas crown(kTileSize, kTileSize);
  ShadeEllipse(crown, 15, 11, 11, 9.5f, a.leaf, 0.05f, 1.0f);
  ShadeEllipse(crown, 10, 14, 6, 5, a.leaf, 0.1f, 0.85f);
  ShadeEllipse(crown, 20, 14, 6, 5, a.leaf, 0.05f, 0.75f);
  // Leaf clusters: a few lighter dabs on the lit side.
  for (int k = 0; k < 9; ++k) {
    int x = 7 + static_cast<int>(Hash(k, 3, 44) % 13),
        y = 4 + static_cast<int>(Hash(k, 4, 44) % 10);
    if (crown.Opaque(x, y)) crown.Set(x, y, a.leaf[6]);
  }
  crown.Outline(a.leaf[0]);
  c.Blit(crown, 0, 0);
  return c;
}

Canvas SnowTreeTile(const ArtRamps& a) {
  Canvas c = GroundTile(a, Ground::Snow);
  Shadow(c, a.snow[2], 16, 27, 9, 2.5f);
  ShadeRect(c, 14, 22, 17, 28, a.wood, 0.1f, 0.5f);
  Canvas pine(kTileSize, kTileSize);
  for (int tier = 0; tier < 3; ++tier) {
    float top = 2 + tier * 6.0f, bottom = 12 + tier * 6.0f, half = 6 + tier * 3.0f;
    ShadePolygon(pine, {{15.5f, top}, {15.5f + half, bottom}, {15.5f - half, bottom}}, a.leaf, 0.0f,
                 0.6f);
    // Snow lies on the upper edge of each tier.
    for (int x = static_cast<int>(15.5f - half); x <= static_cast<int>(15.5f + half); ++x)
      for (int y = static_cast<int>(top); y <= static_cast<int>(bottom); ++y)
        if (pine.Opaque(x, y) && !pine.Opaque(x, y - 2)) pine.Set(x, y, a.snow[7 - (x + y) % 2]);
  }
  pine.Outline(a.leaf[0]);
  c.Blit(pine, 0, 0);
  return c;
}

Canvas CactusTile(const ArtRamps& a) {
  Canvas c = GroundTile(a, Ground::Desert);
  Shadow(c, a.sand[2], 18, 27, 8, 2.5f);
  Canvas plant(kTileSize, kTileSize);
  ShadeRect(plant, 13, 5, 18, 27, a.lime, 0.1f, 0.8f);
  ShadeEllipse(plant, 15.5f, 5.5f, 2.5f, 2.5f, a.lime, 0.2f, 0.9f);
  ShadeRect(plant, 6, 13, 9, 20, a.lime, 0.1f, 0.7f);
  ShadeRect(plant, 6, 19, 13, 21, a.lime, 0.1f, 0.6f);
  ShadeRect(plant, 22, 9, 25, 17, a.lime, 0.1f, 0.7f);
  ShadeRect(plant, 18, 16, 25, 18, a.lime, 0.1f, 0.6f);
  for (int y = 7; y < 26; y += 3) plant.Set(15, y, a.lime[5]);
  plant.Outline(a.lime[0]);
  c.Blit(plant, 0, 0);
  return c;
}

Canvas MountainTile(const ArtRamps& a, bool snowy) {
  Canvas c = GroundTile(a, Ground::Snow);
  if (!snowy) StonyEarth(c, a);
  const Ramp& rock = snowy ? a.stone : a.rock;
  Canvas hill(kTileSize, kTileSize);
  // Two peaks, the taller behind; the lit west faces are light, the east faces dark.
  auto peak = [&](float px, float py, float left, float right, float base) {
    ShadePolygon(hill, {{px, py}, {px, base}, {left, base}}, rock, 0.55f, 0.95f);
    ShadePolygon(hill, {{px, py}, {right, base}, {px, base}}, rock, 0.1f, 0.45f);
    // The snow cap follows the slopes down a third of the way.
    float capDepth = (base - py) * (snowy ? 0.45f : 0.3f);
    for (int y = static_cast<int>(py); y < py + capDepth; ++y)
      for (int x = 0; x < kTileSize; ++x) {
        float spread = (y - py) / (base - py);
        float l = px - (px - left) * spread, r = px + (right - px) * spread;
        bool edge = y > py + capDepth - 2 && (x + y) % 3 == 0;
        if (x >= l && x <= r && !edge) hill.Set(x, y, x < px ? a.snow[7] : a.snow[4]);
      }
  };
  peak(19, 3, 5, 30, 27);
  peak(9, 9, 0, 19, 28);
  hill.Outline(rock[0]);
  c.Blit(hill, 0, 0);
  return c;
}

Canvas WaterTile(const ArtRamps& a, const Shore& shore) {
  constexpr float kBeach = 3.0f, kFoam = 5.0f, kShallow = 10.0f;
  Canvas c(kTileSize, kTileSize);
  Canvas deep(kTileSize, kTileSize);
  for (int y = 0; y < kTileSize; ++y)
    for (int x = 0; x < kTileSize; ++x) {
      float fx = static_cast<float>(x), fy = static_cast<float>(y);
      // The beach line wobbles along each edge but meets the tile corners at its plain width.
      // Taken over x and y modulo 15 so that it is exactly zero where the tiles meet.
      float wobX = 0.8f * std::sin(2 * kPi * (x % 15) / 15),
            wobY = 0.8f * std::sin(2 * kPi * (y % 15) / 15);
      float d = 99.0f;
      if (shore.n) d = std::min(d, fy - wobX);
      if (shore.s) d = std::min(d, 30 - fy - wobX);
      if (shore.w) d = std::min(d, fx - wobY);
      if (shore.e) d = std::min(d, 30 - fx - wobY);
      auto corner = [&](bool land, float cx, float cy) {
        if (land) d = std::min(d, std::hypot(fx - cx, fy - cy));
      };
      corner(shore.ne, 30, 0);
      corner(shore.se, 30, 30);
      corner(shore.sw, 0, 30);
      corner(shore.nw, 0, 0);
      float n = TileNoise(fx, fy, 61);
      int16_t colour;
      if (d < kBeach)
        colour = a.sand[static_cast<int>(5 + n * 2)];
      else if (d < kFoam)
        colour = (static_cast<int>(fx + fy) % 3 == 0) ? a.water[6] : a.snow[7];
      else if (d < kShallow)
        colour = a.water.At(0.5f + 0.25f * n);
      else {
        colour = a.water.At(0.22f + 0.28f * n);
        deep.Set(x, y, 1);
      }
      c.Set(x, y, colour);
    }
  // Glints on the open water, at places that repeat with the tile.
  for (int k = 0; k < 6; ++k) {
    int x = 2 + static_cast<int>(Hash(k, 7, 62) % 24),
        y = 2 + static_cast<int>(Hash(k, 8, 62) % 26);
    for (int i = 0; i < 3; ++i)
      if (deep.Opaque(x + i, y) && deep.Opaque(x + i, y - 1))
        c.Set(x + i, y - (i == 1 ? 1 : 0), a.water[5]);
  }
  return c;
}

}  // namespace content::art
