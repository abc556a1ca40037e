#include "content/art/terrain_tiles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/noise.h"
#include "content/art/paint.h"

namespace content::art {

namespace {

// The shade under a tree or a rock: every other pixel of an ellipse in the ground's dark.
void Shadow(Canvas& c, int16_t dark, float cx, float cy, float rx, float ry) {
  for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry); ++y)
    for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x) {
      float nx = (x - cx) / rx, ny = (y - cy) / ry;
      if (nx * nx + ny * ny <= 1.0f && (x + y) % 2 == 0) c.Set(x, y, dark);
    }
}

// One broad-leaved tree: trunk, a crown of three lobes lit from the upper left, leaf clusters.
void BroadTree(Canvas& c, const ArtRamps& a, float cx, float top, float size, uint32_t seed) {
  const float r = size / 2;
  Shadow(c, a.grass[1], cx + 2, top + size + 3.5f, r * 0.9f, 1.8f);
  ShadeRect(c, static_cast<int>(cx - 1), static_cast<int>(top + size * 0.7f),
            static_cast<int>(cx + 1), static_cast<int>(top + size + 3), a.wood, 0.1f, 0.6f);
  Canvas crown(kTileSize, kTileSize);
  ShadeEllipse(crown, cx, top + r, r, r * 0.9f, a.leaf, 0.05f, 1.0f);
  ShadeEllipse(crown, cx - r * 0.55f, top + r * 1.25f, r * 0.6f, r * 0.5f, a.leaf, 0.1f, 0.85f);
  ShadeEllipse(crown, cx + r * 0.55f, top + r * 1.3f, r * 0.6f, r * 0.5f, a.leaf, 0.05f, 0.7f);
  for (int k = 0; k < 5; ++k) {
    const int x = static_cast<int>(cx - r * 0.6f) + static_cast<int>(Hash(k, 3, seed) % 4);
    const int y = static_cast<int>(top + 1) + static_cast<int>(Hash(k, 4, seed) % 4);
    if (crown.Opaque(x, y)) crown.Set(x, y, a.leaf[6]);
  }
  crown.Outline(a.leaf[0]);
  c.Blit(crown, 0, 0);
}

// One fir: tiers of needles, each with snow along its upper edge.
void Fir(Canvas& c, const ArtRamps& a, float cx, float top, float height) {
  Shadow(c, a.snow[2], cx + 1.5f, top + height + 1.5f, height * 0.3f, 1.6f);
  ShadeRect(c, static_cast<int>(cx - 1), static_cast<int>(top + height - 3), static_cast<int>(cx),
            static_cast<int>(top + height + 1), a.wood, 0.1f, 0.5f);
  Canvas pine(kTileSize, kTileSize);
  const int tiers = height > 18 ? 3 : 2;
  const float step = (height - 4) / tiers;
  for (int tier = 0; tier < tiers; ++tier) {
    const float t0 = top + tier * step, t1 = t0 + step + 4, half = 2.5f + (tier + 1) * height / 8;
    ShadePolygon(pine, {{cx, t0}, {cx + half, t1}, {cx - half, t1}}, a.leaf, 0.0f, 0.6f);
    for (int x = static_cast<int>(cx - half); x <= static_cast<int>(cx + half); ++x)
      for (int y = static_cast<int>(t0); y <= static_cast<int>(t1); ++y)
        if (pine.Opaque(x, y) && !pine.Opaque(x, y - 2)) pine.Set(x, y, a.snow[7 - (x + y) % 2]);
  }
  pine.Outline(a.leaf[0]);
  c.Blit(pine, 0, 0);
}

// A mountain face from its apex down to its feet: the ridge steps down in jags, the west face
// is lit and the east face in shade, with ledges where the rock steps back.
void Peak(Canvas& hill, const Ramp& rock, Point apex, float left, float right, float base,
          uint32_t seed) {
  auto jag = [&](int k) { return (Random01(k, 0, seed) - 0.5f) * 2.2f; };
  std::vector<Point> west{apex}, east{apex};
  for (int k = 1; k < 4; ++k) {
    const float t = k / 4.0f;
    west.push_back({apex.x + (left - apex.x) * t + jag(k), apex.y + (base - apex.y) * t});
    east.push_back({apex.x + (right - apex.x) * t + jag(k + 4), apex.y + (base - apex.y) * t});
  }
  west.push_back({left, base});
  west.push_back({apex.x, base});
  east.push_back({right, base});
  east.push_back({apex.x, base});
  ShadePolygon(hill, west, rock, 0.5f, 0.95f);
  ShadePolygon(hill, east, rock, 0.08f, 0.42f);
  for (int y = static_cast<int>(apex.y) + 5; y < kTileSize; y += 4)
    for (int x = static_cast<int>(left); x <= static_cast<int>(right); ++x)
      if (hill.Opaque(x, y) && Random01(x / 2, y, seed + 9) > 0.7f)
        hill.Set(x, y, rock.At(x < apex.x ? 0.4f : 0.04f));
  // A gully down the lit face.
  hill.Line(static_cast<int>(apex.x - 1), static_cast<int>(apex.y + 4),
            static_cast<int>((apex.x + left) / 2 + 1),
            static_cast<int>(apex.y + (base - apex.y) * 0.7f), rock.At(0.4f));
}

// Snow on the upper part of a peak's faces, ragged where it ends; only on the peak itself, so a
// peak in front keeps its own rock.
void Cap(Canvas& hill, const ArtRamps& a, Point apex, float left, float right, float base,
         float depth) {
  for (int y = static_cast<int>(apex.y); y < apex.y + depth; ++y) {
    const float t = (y - apex.y) / (base - apex.y);
    for (int x = static_cast<int>(apex.x - (apex.x - left) * t);
         x <= static_cast<int>(apex.x + (right - apex.x) * t); ++x) {
      if (!hill.Opaque(x, y)) continue;
      const bool ragged = y > apex.y + depth - 3 && Random01(x, y, 77) > 0.45f;
      if (!ragged) hill.Set(x, y, x <= apex.x ? a.snow[7] : a.snow[4]);
    }
  }
}

}  // namespace

Canvas TreeTile(const ArtRamps& a) {
  Canvas c = GroundTile(a, Ground::Grass);
  BroadTree(c, a, 8.5f, 3, 12, 44);
  BroadTree(c, a, 22, 1, 13, 45);
  BroadTree(c, a, 15, 11, 13, 46);
  return c;
}

Canvas SnowTreeTile(const ArtRamps& a) {
  Canvas c = GroundTile(a, Ground::Snow);
  Fir(c, a, 9, 2, 21);
  Fir(c, a, 22, 5, 17);
  Fir(c, a, 16, 14, 13);
  return c;
}

Canvas CactusTile(const ArtRamps& a) {
  Canvas c = GroundTile(a, Ground::Desert);
  Shadow(c, a.sand[2], 14, 27, 7, 2.2f);
  Shadow(c, a.sand[2], 24.5f, 26, 4, 1.6f);
  Canvas plant(kTileSize, kTileSize);
  // A saguaro with two arms.
  ShadeRect(plant, 10, 5, 14, 27, a.lime, 0.1f, 0.8f);
  ShadeEllipse(plant, 12, 5.5f, 2.5f, 2.5f, a.lime, 0.2f, 0.9f);
  ShadeRect(plant, 4, 11, 6, 18, a.lime, 0.1f, 0.7f);
  ShadeRect(plant, 4, 17, 10, 19, a.lime, 0.1f, 0.6f);
  ShadeRect(plant, 18, 8, 20, 15, a.lime, 0.1f, 0.7f);
  ShadeRect(plant, 14, 14, 20, 16, a.lime, 0.1f, 0.6f);
  for (int y = 7; y < 26; y += 3) plant.Set(12, y, a.lime[5]);
  // A barrel cactus with a flower.
  ShadeEllipse(plant, 24, 23, 3.5f, 3.0f, a.lime, 0.1f, 0.75f);
  plant.Set(24, 20, a.pink[4]);
  plant.Set(23, 20, a.pink[3]);
  plant.Outline(a.lime[0]);
  c.Blit(plant, 0, 0);
  // A stone half sunk in the sand.
  c.Set(4, 26, a.rock[5]);
  c.Set(5, 26, a.rock[3]);
  c.Set(5, 27, a.rock[1]);
  return c;
}

Canvas MountainTile(const ArtRamps& a, bool snowy) {
  Canvas c = GroundTile(a, snowy ? Ground::Snow : Ground::Grass);
  DrawPeaks(c, a, snowy ? a.stone : a.rock, snowy);
  return c;
}

void DrawPeaks(Canvas& c, const ArtRamps& a, const Ramp& rock, bool snowy) {
  Canvas hill(kTileSize, kTileSize);
  // Peaks of different heights, back to front. The rock reaches the tile's foot and, low down,
  // its sides: a row of mountains rises in front of the feet of the row above and joins the
  // mountains beside it, so a range reads as one mass and not as rows of hills on the grass.
  struct Face {
    Point apex;
    float left, right, cap;
    uint32_t seed;
  };
  const Face faces[] = {{{14, 1}, -2, 28, snowy ? 11.0f : 4.0f, 301},
                        {{25, 6}, 14, 34, snowy ? 8.0f : 0.0f, 302},
                        {{4, 8}, -5, 14, snowy ? 7.0f : 0.0f, 303},
                        {{19, 16}, 9, 29, snowy ? 4.0f : 0.0f, 304}};
  for (const Face& f : faces) {
    Peak(hill, rock, f.apex, f.left, f.right, 31, f.seed);
    if (f.cap > 0) Cap(hill, a, f.apex, f.left, f.right, 31, f.cap);
  }
  hill.Outline(rock[0]);
  c.Blit(hill, 0, 0);
}

}  // namespace content::art
