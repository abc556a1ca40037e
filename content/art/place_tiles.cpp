#include "content/art/place_tiles.h"

#include "content/art/buildings.h"
#include "content/art/noise.h"
#include "content/art/paint.h"

namespace content::art {

namespace {

bool Snowy(Ground g) {
  return g == Ground::Snow;
}

const Ramp& WallFor(const ArtRamps& a, Ground g) {
  return g == Ground::Desert ? a.sand : (g == Ground::Snow ? a.stone : a.leather);
}

const Ramp& RoofFor(const ArtRamps& a, Ground g) {
  return g == Ground::Snow ? a.blue : (g == Ground::Desert ? a.sand : a.roof);
}

// A dirt path from the bottom edge up to the entrance.
void Path(Canvas& c, const ArtRamps& a, Ground g, int x0, int x1, int top) {
  const Ramp& ramp = g == Ground::Snow ? a.snow : a.sand;
  for (int y = top; y < 31; ++y)
    for (int x = x0; x <= x1; ++x)
      c.Set(x, y, ramp.At((g == Ground::Snow ? 0.45f : 0.4f) + 0.2f * Random01(x, y, 5)));
}

}  // namespace

Canvas TownTile(const ArtRamps& a, Ground g) {
  Canvas c = GroundTile(a, g);
  Path(c, a, g, 13, 17, 24);
  HouseLook look{&WallFor(a, g), &RoofFor(a, g), Snowy(g), g == Ground::Desert};
  DrawHouse(c, a, 9, 15, 10, 16, look);
  DrawHouse(c, a, 17, 23, 9, 16, look);
  DrawWall(c, a, 3, 27, 16, 25, a.stone, true);
  DrawTower(c, a, 4, 2, 11, 25, a.stone, &RoofFor(a, g));
  DrawTower(c, a, 26, 2, 11, 25, a.stone, &RoofFor(a, g));
  DrawFlag(c, 26, 2, a.red);
  return c;
}

Canvas VillageTile(const ArtRamps& a, Ground g) {
  Canvas c = GroundTile(a, g);
  Path(c, a, g, 14, 17, 22);
  HouseLook look{&WallFor(a, g), &RoofFor(a, g), Snowy(g), g == Ground::Desert};
  DrawHouse(c, a, 3, 9, 17, 24, look);
  DrawHouse(c, a, 21, 27, 18, 25, look);
  HouseLook hall{&a.wood, &RoofFor(a, g), Snowy(g), g == Ground::Desert};
  DrawHouse(c, a, 10, 20, 12, 21, hall);
  DrawDoor(c, a, 14, 16, 17, 21);
  DrawWindow(c, a, 11, 15, true);
  DrawWindow(c, a, 18, 15, true);
  return c;
}

Canvas HamletTile(const ArtRamps& a, Ground g) {
  Canvas c = GroundTile(a, g);
  HouseLook look{&WallFor(a, g), &RoofFor(a, g), Snowy(g), g == Ground::Desert};
  DrawHouse(c, a, 4, 12, 13, 21, look);
  DrawDoor(c, a, 7, 9, 17, 21);
  DrawHouse(c, a, 18, 25, 17, 25, look);
  DrawWindow(c, a, 20, 20, true);
  // The well.
  Canvas well(31, 31);
  ShadeEllipse(well, 15, 26, 3.5f, 2, a.stone, 0.2f, 0.8f);
  well.Set(15, 26, a.water[2]);
  well.Set(14, 26, a.water[3]);
  well.Outline(a.ink);
  c.Blit(well, 0, 0);
  return c;
}

Canvas ManorTile(const ArtRamps& a, Ground g, int style) {
  Canvas c = GroundTile(a, g);
  Path(c, a, g, 13, 17, 26);
  const Ramp& stone = style == 1 ? a.sand : (style == 2 ? a.steel : a.stone);
  const Ramp& roof = style == 0 ? a.blue : (style == 1 ? a.roof : a.purple);
  if (style == 0) {
    DrawWall(c, a, 4, 26, 17, 26, stone, true);
    DrawTower(c, a, 15, 5, 8, 17, stone, &roof);
    DrawTower(c, a, 5, 2, 14, 26, stone, &roof);
    DrawTower(c, a, 25, 2, 14, 26, stone, &roof);
    DrawWindow(c, a, 14, 11, true);
    DrawFlag(c, 15, 0, a.gold);
  } else if (style == 1) {
    DrawTower(c, a, 8, 4, 9, 26, stone, nullptr);
    DrawTower(c, a, 22, 4, 9, 26, stone, nullptr);
    DrawWall(c, a, 10, 20, 14, 26, stone, true);
    DrawWindow(c, a, 7, 14, true);
    DrawWindow(c, a, 21, 14, true);
    DrawFlag(c, 8, 1, a.blue);
    DrawFlag(c, 22, 1, a.blue);
  } else {
    DrawTower(c, a, 15, 7, 10, 26, stone, &roof);
    DrawTower(c, a, 6, 3, 15, 26, stone, &roof);
    DrawTower(c, a, 24, 3, 15, 26, stone, &roof);
    DrawDoor(c, a, 13, 17, 20, 26);
    DrawWindow(c, a, 14, 13, true);
    DrawFlag(c, 15, 0, a.red);
  }
  return c;
}

Canvas ZorvCastleTile(const ArtRamps& a) {
  Canvas c = GroundTile(a, Ground::Grass);
  Path(c, a, Ground::Grass, 13, 17, 27);
  DrawWall(c, a, 2, 28, 19, 27, a.purple, true);
  DrawTower(c, a, 15, 4, 7, 19, a.purple, &a.gold);
  DrawTower(c, a, 7, 3, 10, 22, a.purple, &a.gold);
  DrawTower(c, a, 23, 3, 10, 22, a.purple, &a.gold);
  DrawWindow(c, a, 14, 10, true);
  DrawFlag(c, 15, 0, a.fire);
  return c;
}

Canvas HarbourTile(const ArtRamps& a, Ground g) {
  Canvas c = GroundTile(a, g);
  // A basin of water in the lower half with a quay round it and a pier into it.
  Shore quay{true, true, false, true, false, false, false, false};
  Canvas basin = WaterTile(a, quay);
  for (int y = 15; y < 31; ++y)
    for (int x = 0; x < 31; ++x) c.Set(x, y, basin.At(x, y - 15));
  c.FillRect(0, 14, 30, 15, a.stone[4]);
  c.FillRect(0, 16, 30, 16, a.stone[2]);
  ShadeRect(c, 13, 14, 17, 30, a.wood, 0.3f, 0.8f);
  for (int y = 17; y < 31; y += 3) c.Line(13, y, 17, y, a.wood[1]);
  c.FillRect(12, 29, 12, 30, a.wood[0]);
  c.FillRect(18, 29, 18, 30, a.wood[0]);
  HouseLook shed{&a.wood, &a.roof, Snowy(g), false};
  DrawHouse(c, a, 3, 9, 8, 13, shed);
  // Bollards and a coil of rope.
  c.FillRect(23, 11, 24, 13, a.dark[3]);
  c.FillRect(27, 11, 28, 13, a.dark[3]);
  c.Set(20, 12, a.leather[4]);
  c.Set(21, 12, a.leather[3]);
  c.Set(20, 13, a.leather[3]);
  return c;
}

Canvas DungeonTile(const ArtRamps& a, Ground g) {
  Canvas c = GroundTile(a, g);
  Canvas frame(31, 31);
  ShadeRect(frame, 6, 8, 24, 26, a.stone, 0.3f, 0.9f);
  frame.Outline(a.ink);
  c.Blit(frame, 0, 0);
  // Steps going down into the dark.
  for (int step = 0; step < 5; ++step) {
    int y = 11 + step * 3;
    c.FillRect(9, y, 21, y + 2, a.stone.At(0.6f - step * 0.13f));
    c.Line(9, y, 21, y, a.stone.At(0.75f - step * 0.13f));
  }
  c.FillRect(9, 25, 21, 25, a.ink);
  return c;
}

Canvas CaveTile(const ArtRamps& a, Ground g) {
  Canvas c = GroundTile(a, g);
  const Ramp& rock = g == Ground::Snow ? a.stone : a.rock;
  Canvas hill(31, 31);
  ShadeEllipse(hill, 15, 18, 14, 12, rock, 0.15f, 0.9f);
  ShadeEllipse(hill, 9, 12, 6, 5, rock, 0.25f, 0.95f);
  for (int y = 0; y < 31; ++y)
    for (int x = 0; x < 31; ++x)
      if (y > 27) hill.Set(x, y, kClear);
  if (g == Ground::Snow) {
    for (int x = 2; x < 29; ++x)
      for (int y = 0; y < 31; ++y)
        if (hill.Opaque(x, y)) {
          for (int k = 0; k < 3; ++k) hill.Set(x, y + k, a.snow[7 - k]);
          break;
        }
  }
  hill.Outline(a.ink);
  c.Blit(hill, 0, 0);
  // The dark mouth.
  c.FillEllipse(16, 22, 6, 6, a.ink);
  c.FillRect(10, 22, 22, 27, a.ink);
  c.FillEllipse(16, 23, 4.5f, 4.5f, 0);
  c.FillRect(12, 23, 20, 27, 0);
  return c;
}

Canvas RuinsTile(const ArtRamps& a, Ground g) {
  Canvas c = GroundTile(a, g);
  const Ramp& stone = g == Ground::Desert ? a.sand : a.stone;
  Canvas ruin(31, 31);
  auto column = [&](int x, int top) {
    ShadeRect(ruin, x, top, x + 3, 25, stone, 0.25f, 0.95f);
    ShadeRect(ruin, x - 1, 25, x + 4, 26, stone, 0.2f, 0.7f);
    // A broken top.
    ruin.Set(x + 3, top, kClear);
    ruin.Set(x + 2, top, kClear);
  };
  column(4, 9);
  column(13, 5);
  column(22, 13);
  ShadeRect(ruin, 4, 7, 17, 8, stone, 0.3f, 0.9f);
  ShadeRect(ruin, 19, 24, 27, 26, stone, 0.2f, 0.6f);
  ruin.Outline(a.ink);
  c.Blit(ruin, 0, 0);
  c.Set(14, 15, stone[1]);
  c.Set(15, 16, stone[1]);
  return c;
}

Canvas TowerTile(const ArtRamps& a, Ground g) {
  Canvas c = GroundTile(a, g);
  const Ramp& wall = g == Ground::Desert ? a.sand : (g == Ground::Snow ? a.steel : a.stone);
  DrawTower(c, a, 15, 5, 6, 28, wall, &a.purple);
  DrawDoor(c, a, 13, 17, 23, 28);
  DrawWindow(c, a, 14, 10, true);
  DrawWindow(c, a, 14, 16, false);
  return c;
}

Canvas DarkCastleTile(const ArtRamps& a) {
  Canvas c(31, 31);
  // Scorched ground.
  FillGround(c, a.rock, 71, 0.05f, 0.35f);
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
