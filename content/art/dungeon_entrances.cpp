// The ways into the dungeons on the world map: each drawn so that a player sees at a glance what
// it is, on the ground round it, with the road from the cell below running up to it.
#include <cmath>
#include <vector>

#include "content/art/buildings.h"
#include "content/art/noise.h"
#include "content/art/paint.h"
#include "content/art/place_tiles.h"
#include "content/art/terrain_tiles.h"

namespace content::art {

namespace {

// The rock of a ground: grey granite in the snow, brown stone in the grass, sandstone in the
// desert.
const Ramp& RockOf(const ArtRamps& a, Ground g) {
  return g == Ground::Snow ? a.stone : g == Ground::Desert ? a.leather : a.rock;
}

// A knoll of rock whose top lies at top and whose foot spans x0..x1 at the given row; lumpy, lit
// from the upper left, with snow on its crown in the snow.
Canvas Knoll(const ArtRamps& a, Ground g, int x0, int x1, int top, int foot) {
  const Ramp& rock = RockOf(a, g);
  const float lo = 0.15f, hi = 0.9f;
  Canvas k(kTileSize, kTileSize);
  const float cx = (x0 + x1) / 2.0f, rx = (x1 - x0) / 2.0f;
  ShadeEllipse(k, cx, static_cast<float>(foot), rx, static_cast<float>(foot - top), rock, lo, hi);
  ShadeEllipse(k, cx - rx * 0.45f, top + (foot - top) * 0.45f, rx * 0.45f, (foot - top) * 0.45f,
               rock, lo + 0.1f, hi);
  ShadeEllipse(k, cx + rx * 0.5f, top + (foot - top) * 0.6f, rx * 0.4f, (foot - top) * 0.4f, rock,
               lo, hi - 0.15f);
  for (int y = foot + 1; y < kTileSize; ++y)
    for (int x = 0; x < kTileSize; ++x) k.Set(x, y, kClear);
  // Cracks across the rock.
  for (int i = 0; i < 4; ++i) {
    const int x = x0 + 3 + static_cast<int>(Hash(i, 1, 211) % (x1 - x0 - 5));
    const int y = top + 3 + static_cast<int>(Hash(i, 2, 211) % (foot - top - 4));
    if (k.Opaque(x, y) && k.Opaque(x + 1, y + 1)) {
      k.Set(x, y, rock.At(lo));
      k.Set(x + 1, y + 1, rock.At(lo));
    }
  }
  if (g == Ground::Snow)
    for (int x = x0; x <= x1; ++x)
      for (int y = 0; y < foot; ++y)
        if (k.Opaque(x, y)) {
          const int depth = 2 + static_cast<int>(Hash(x, 3, 212) % 2);
          for (int d = 0; d < depth; ++d) k.Set(x, y + d, a.snow[7 - d]);
          break;
        }
  k.Outline(a.ink);
  return k;
}

Canvas Mine(const ArtRamps& a, Ground g) {
  Canvas c = GroundTile(a, g);
  Path(c, a, g, 11, 19, 24);
  c.Blit(Knoll(a, g, 1, 29, 3, 25), 0, 0);
  // The adit: a black mouth held up by two posts and a lintel of rough timber.
  c.FillRect(11, 13, 19, 25, 0);
  c.FillRect(12, 12, 18, 12, 0);
  ShadeRect(c, 9, 12, 10, 25, a.wood, 0.15f, 0.7f);
  ShadeRect(c, 20, 12, 21, 25, a.wood, 0.1f, 0.55f);
  ShadeRect(c, 8, 10, 22, 11, a.wood, 0.2f, 0.85f);
  c.Rect(8, 10, 22, 11, a.ink);
  c.Line(9, 12, 9, 25, a.ink);
  c.Line(21, 12, 21, 25, a.ink);
  // The rails come out of the dark on their sleepers.
  for (int y = 18; y <= 30; y += 2) c.Line(12, y, 18, y, a.wood[1]);
  for (int y = 16; y <= 30; ++y) {
    c.Set(13, y, a.steel[5]);
    c.Set(17, y, a.steel[5]);
  }
  // A lantern on the post and a loaded cart beside the mouth.
  c.Set(22, 13, a.gold[6]);
  c.Set(22, 14, a.fire[4]);
  Canvas cart(kTileSize, kTileSize);
  ShadeRect(cart, 23, 21, 28, 25, a.steel, 0.2f, 0.7f);
  ShadeEllipse(cart, 25.5f, 20.5f, 2.5f, 1.5f, a.rock, 0.1f, 0.6f);
  cart.Outline(a.ink);
  c.Blit(cart, 0, 0);
  c.Set(24, 26, a.ink);
  c.Set(27, 26, a.ink);
  return c;
}

Canvas Pass(const ArtRamps& a, Ground g) {
  Canvas c = GroundTile(a, g);
  Path(c, a, g, 11, 19, 25);
  // The mountain itself: the pass goes into a range, not into a lone rock.
  DrawPeaks(c, a, RockOf(a, g), g == Ground::Snow);
  // The portal: an arch of dressed stones round a dark tunnel, with a keystone.
  Canvas arch(kTileSize, kTileSize);
  ShadeEllipse(arch, 15, 16, 7.5f, 7.5f, a.stone, 0.3f, 0.95f);
  ShadeRect(arch, 7, 16, 23, 25, a.stone, 0.3f, 0.9f);
  arch.Outline(a.ink);
  c.Blit(arch, 0, 0);
  c.FillEllipse(15, 17, 5, 5, 0);
  c.FillRect(10, 17, 20, 25, 0);
  for (int k = 0; k < 7; ++k) {
    const float angle = 3.14159265f * k / 6;
    const int x = static_cast<int>(std::lround(15 - 6.3f * std::cos(angle)));
    const int y = static_cast<int>(std::lround(17 - 6.3f * std::sin(angle)));
    c.Set(x, y, a.stone[2]);
  }
  ShadeRect(c, 14, 8, 16, 10, a.stone, 0.6f, 1.0f);
  // The road runs on into the dark.
  for (int y = 22; y <= 25; ++y)
    for (int x = 12; x <= 18; ++x)
      if ((x + y) % 2 == 0) c.Set(x, y, a.dark[1]);
  return c;
}

}  // namespace

Canvas DungeonTile(const ArtRamps& a, Ground g) {
  return g == Ground::Snow ? Mine(a, g) : Pass(a, g);
}

Canvas CaveTile(const ArtRamps& a, Ground g) {
  Canvas c = GroundTile(a, g);
  Path(c, a, g, 12, 18, 25);
  c.Blit(Knoll(a, g, 2, 29, 4, 26), 0, 0);
  // A ragged mouth with teeth of rock hanging from its roof.
  Canvas mouth(kTileSize, kTileSize);
  mouth.FillEllipse(15.5f, 21, 7, 7, 1);
  mouth.FillRect(9, 21, 22, 26, 1);
  for (int x = 9; x <= 22; x += 3) mouth.Set(x, static_cast<int>(14 + (x % 2)), kClear);
  for (int y = 0; y < kTileSize; ++y)
    for (int x = 0; x < kTileSize; ++x)
      if (mouth.Opaque(x, y)) c.Set(x, y, y < 16 ? a.ink : 0);
  for (int x : {11, 15, 19}) {
    c.Set(x, 15, RockOf(a, g)[2]);
    c.Set(x, 16, RockOf(a, g)[1]);
  }
  // Boulders by the mouth.
  Canvas stones(kTileSize, kTileSize);
  ShadeEllipse(stones, 5, 26, 2.5f, 2, RockOf(a, g), 0.15f, 0.8f);
  ShadeEllipse(stones, 26, 27, 2, 1.5f, RockOf(a, g), 0.15f, 0.8f);
  stones.Outline(a.ink);
  c.Blit(stones, 0, 0);
  return c;
}

Canvas RuinsTile(const ArtRamps& a, Ground g) {
  Canvas c = GroundTile(a, g);
  Path(c, a, g, 12, 18, 26);
  const Ramp& stone = g == Ground::Desert ? a.sand : a.stone;
  const float lo = g == Ground::Desert ? 0.1f : 0.25f;
  Canvas ruin(kTileSize, kTileSize);
  auto column = [&](int x, int top) {
    ShadeRect(ruin, x, top, x + 3, 24, stone, lo, 0.95f);
    ShadeRect(ruin, x - 1, 24, x + 4, 26, stone, lo, 0.7f);
    // A broken top.
    ruin.Set(x + 3, top, kClear);
    ruin.Set(x + 2, top, kClear);
    for (int y = top + 2; y < 24; y += 3) ruin.Set(x + 1, y, stone.At(lo));
  };
  column(4, 9);
  column(11, 4);
  column(22, 12);
  // The lintel still lying on two columns, and a drum fallen in the grass.
  ShadeRect(ruin, 3, 7, 16, 8, stone, lo, 0.9f);
  ShadeRect(ruin, 18, 25, 27, 27, stone, lo, 0.6f);
  ShadeEllipse(ruin, 27, 26, 1.5f, 1.5f, stone, lo, 0.8f);
  ruin.Outline(a.ink);
  c.Blit(ruin, 0, 0);
  // A dark stair between the columns leads down.
  c.FillRect(16, 19, 20, 24, 0);
  for (int y = 20; y <= 24; y += 2) c.Line(16, y, 20, y, stone.At(lo));
  if (g == Ground::Snow)
    for (int x = 0; x < kTileSize; ++x)
      for (int y = 0; y < kTileSize; ++y)
        if (ruin.Opaque(x, y)) {
          c.Set(x, y, a.snow[7]);
          break;
        }
  if (g == Ground::Grass)
    for (int k = 0; k < 6; ++k) {
      const int x = 4 + static_cast<int>(Hash(k, 5, 213) % 22),
                y = 9 + static_cast<int>(Hash(k, 6, 213) % 15);
      if (ruin.Opaque(x, y) && ruin.At(x, y) != a.ink) c.Set(x, y, a.leaf[4]);  // moss
    }
  return c;
}

Canvas TowerTile(const ArtRamps& a, Ground g) {
  Canvas c = GroundTile(a, g);
  Path(c, a, g, 13, 17, 28);
  const Ramp& wall = g == Ground::Desert ? a.sand : (g == Ground::Snow ? a.steel : a.stone);
  DrawTower(c, a, 15, 5, 7, 28, wall, &a.purple);
  DrawDoor(c, a, 13, 17, 23, 28);
  DrawWindow(c, a, 14, 11, true);
  DrawWindow(c, a, 14, 17, false);
  return c;
}

Canvas DarkCastleTile(const ArtRamps& a) {
  Canvas c = GroundTile(a, Ground::Desert);
  Path(c, a, Ground::Desert, 13, 17, 27);
  // The sand scorched black round the walls.
  for (int y = 14; y < kTileSize; ++y)
    for (int x = 0; x < kTileSize; ++x) {
      const float d = std::hypot((x - 15.0f) / 15, (y - 22.0f) / 9);
      if (d < 1.0f && Random01(x, y, 214) > d) c.Set(x, y, a.rock[1 + (x + y) % 2]);
    }
  DrawWall(c, a, 3, 27, 18, 27, a.dark, true);
  DrawTower(c, a, 15, 5, 6, 18, a.dark, &a.red);
  DrawTower(c, a, 5, 2, 10, 27, a.dark, &a.red);
  DrawTower(c, a, 25, 2, 10, 27, a.dark, &a.red);
  DrawWindow(c, a, 14, 10, true);
  c.Set(15, 11, a.red[6]);
  c.Set(4, 14, a.fire[5]);
  c.Set(25, 14, a.fire[5]);
  return c;
}

}  // namespace content::art
