#include "content/art/place_tiles.h"

#include <algorithm>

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

}  // namespace

// The road from the cell below runs up to the gate: the road's own ground, as wide as the road
// tile where it comes in at the bottom edge and narrowing to the gate.
void Path(Canvas& c, const ArtRamps& a, Ground g, int x0, int x1, int top) {
  const Canvas road = GroundTile(a, RoadOf(g));
  for (int y = top; y < kTileSize; ++y) {
    const float t = static_cast<float>(y - top) / std::max(1, kTileStep - top);
    const float left = x0 + (4 - x0) * t * t, right = x1 + (26 - x1) * t * t;
    for (int x = static_cast<int>(left); x <= static_cast<int>(right + 0.5f); ++x)
      c.Set(x, y, road.At(x, y));
  }
}

namespace {}  // namespace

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
  Path(c, a, g, 13, 17, 22);
  HouseLook look{&WallFor(a, g), &RoofFor(a, g), Snowy(g), g == Ground::Desert};
  DrawHouse(c, a, 4, 12, 13, 21, look);
  DrawDoor(c, a, 7, 9, 17, 21);
  DrawHouse(c, a, 18, 25, 17, 25, look);
  DrawWindow(c, a, 20, 20, true);
  // The well.
  Canvas well(31, 31);
  ShadeEllipse(well, 7, 26, 3.5f, 2, a.stone, 0.2f, 0.8f);
  well.Set(7, 26, a.water[2]);
  well.Set(6, 26, a.water[3]);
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
  // A stone quay round a small dock, all on the land: the sea may lie on any side of the tile,
  // so the dock's water keeps clear of its edges.
  const Ramp& quay = g == Ground::Desert ? a.sand : a.stone;
  Canvas dock(kTileSize, kTileSize);
  ShadeRect(dock, 11, 13, 28, 28, quay, 0.35f, 0.85f);
  dock.Outline(a.ink);
  c.Blit(dock, 0, 0);
  for (int y = 16; y <= 26; ++y)
    for (int x = 14; x <= 26; ++x)
      c.Set(x, y,
            a.water.At(0.3f + 0.3f * TileNoise(static_cast<float>(x), static_cast<float>(y), 64)));
  c.Line(14, 16, 26, 16, a.water[1]);  // the quay's shadow on the water
  // A boat moored in the dock: hull, mast and a furled sail.
  Canvas boat(kTileSize, kTileSize);
  ShadePolygon(boat, {{15, 21}, {25, 21}, {23, 25}, {17, 25}}, a.wood, 0.2f, 0.8f);
  ShadeRect(boat, 20, 10, 20, 21, a.wood, 0.1f, 0.4f);
  ShadeRect(boat, 17, 12, 19, 18, a.bone, 0.4f, 0.95f);
  boat.Outline(a.ink);
  c.Blit(boat, 0, 0);
  // The harbour master's shed, a bollard and a coil of rope on the quay.
  HouseLook shed{&a.wood, &a.roof, Snowy(g), g == Ground::Desert};
  DrawHouse(c, a, 2, 9, 12, 20, shed);
  DrawDoor(c, a, 4, 6, 16, 20);
  c.FillRect(12, 27, 13, 28, a.dark[3]);
  c.Set(27, 27, a.leather[4]);
  c.Set(26, 27, a.leather[3]);
  return c;
}

}  // namespace content::art
