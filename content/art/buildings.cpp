/*
 * Paints houses, towers and walls, and the doors, windows and flags that go on them. The three
 * large shapes are built on a scratch canvas as big as the target, outlined there and then blitted
 * at (0, 0), so the rim follows that shape alone and never traces what the target already holds.
 * The small parts go straight onto the target without a rim, so they must be drawn after the
 * building they sit on.
 */
#include "content/art/buildings.h"

#include "content/art/paint.h"

namespace content::art {

void DrawHouse(Canvas& c, const ArtRamps& a, int x0, int x1, int eaves, int ground,
               const HouseLook& look) {
  Canvas house(c.Width(), c.Height());
  ShadeRect(house, x0, eaves, x1, ground, *look.wall, 0.25f, 0.85f);
  int width = x1 - x0;
  if (look.flatRoof) {
    ShadeRect(house, x0 - 1, eaves - 2, x1 + 1, eaves, *look.roof, 0.3f, 0.8f);
    for (int x = x0; x <= x1; x += 3) house.Set(x, eaves - 3, (*look.roof)[3]);
  } else {
    // The roof's height grows with the house: x0 = 10, x1 = 30 and eaves = 40 put the peak at 40 -
    // 11 = 29.
    float peak = eaves - width * 0.55f;
    float mid = (x0 + x1) / 2.0f;
    ShadePolygon(house, {{mid, peak}, {x1 + 2.5f, eaves + 0.5f}, {x0 - 2.5f, eaves + 0.5f}},
                 *look.roof, 0.15f, 0.95f);
    // Roof courses.
    for (int y = static_cast<int>(peak) + 2; y <= eaves; y += 2)
      for (int x = x0 - 2; x <= x1 + 2; ++x)
        if (house.Opaque(x, y) && y < eaves && (x + y / 2) % 4 == 0)
          house.Set(x, y, (*look.roof)[1]);
    // Going down each column, the first opaque pixel with a clear one above it is the roof's edge;
    // break keeps snow to that pixel and the next. This must come before Outline, whose rim would
    // otherwise be taken for the edge.
    if (look.snowOnRoof)
      for (int x = x0 - 2; x <= x1 + 2; ++x)
        for (int y = static_cast<int>(peak); y < eaves; ++y)
          if (house.Opaque(x, y) && !house.Opaque(x, y - 1)) {
            house.Set(x, y, a.snow[7]);
            house.Set(x, y + 1, a.snow[6]);
            break;
          }
  }
  house.Outline(a.ink);
  c.Blit(house, 0, 0);
}

void DrawTower(Canvas& c, const ArtRamps& a, int cx, int halfWidth, int top, int ground,
               const Ramp& wall, const Ramp* roof) {
  Canvas tower(c.Width(), c.Height());
  ShadeRect(tower, cx - halfWidth, top, cx + halfWidth, ground, wall, 0.2f, 0.9f);
  if (roof) {
    ShadePolygon(tower,
                 {{cx + 0.5f, top - halfWidth * 2.2f},
                  {cx + halfWidth + 2.0f, top + 0.5f},
                  {cx - halfWidth - 1.0f, top + 0.5f}},
                 *roof, 0.15f, 0.95f);
  } else {
    // Counting from the left end keeps the remainder from going negative. With halfWidth 4 the
    // eleven columns leave gaps at 2, 5 and 8, so both ends carry a merlon.
    for (int x = cx - halfWidth - 1; x <= cx + halfWidth + 1; ++x)
      if ((x - cx + halfWidth + 1) % 3 != 2) {
        tower.Set(x, top - 1, wall[5]);
        tower.Set(x, top - 2, wall[6]);
      }
  }
  tower.Outline(a.ink);
  c.Blit(tower, 0, 0);
}

void DrawWall(Canvas& c, const ArtRamps& a, int x0, int x1, int top, int ground, const Ramp& wall,
              bool gate) {
  Canvas w(c.Width(), c.Height());
  ShadeRect(w, x0, top, x1, ground, wall, 0.25f, 0.8f);
  for (int x = x0; x <= x1; ++x)
    if ((x - x0) % 3 != 2) {
      w.Set(x, top - 1, wall[5]);
      w.Set(x, top - 2, wall[6]);
    }
  // Mortar lines.
  for (int y = top + 2; y < ground; y += 3)
    for (int x = x0 + ((y / 3) % 2) * 2; x <= x1; x += 4) w.Set(x, y, wall[2]);
  w.Outline(a.ink);
  c.Blit(w, 0, 0);
  // The gate goes on after the blit, so the wall's pixels cannot cover it and it gets no rim.
  if (gate) {
    int mid = (x0 + x1) / 2;
    DrawDoor(c, a, mid - 2, mid + 2, ground - 6, ground);
  }
}

void DrawDoor(Canvas& c, const ArtRamps& a, int x0, int x1, int top, int ground) {
  c.FillRect(x0, top + 1, x1, ground, a.wood[1]);
  // The top row stops one pixel short at both sides, which rounds the door's upper corners.
  for (int x = x0 + 1; x < x1; ++x) c.Set(x, top, a.wood[1]);
  for (int y = top + 2; y <= ground; y += 2) c.Set((x0 + x1) / 2, y, a.wood[0]);
  c.Set(x1 - 1, (top + ground) / 2 + 1, a.gold[5]);
}

void DrawWindow(Canvas& c, const ArtRamps& a, int x, int y, bool lit) {
  c.FillRect(x, y, x + 2, y + 2, lit ? a.gold[5] : a.night[2]);
  c.Set(x + 1, y + 1, lit ? a.gold[6] : a.night[3]);
  c.Set(x, y, lit ? a.gold[6] : a.blue[3]);
}

void DrawFlag(Canvas& c, int x, int top, const Ramp& cloth) {
  c.Line(x, top, x, top + 6, cloth[0]);
  c.FillRect(x + 1, top, x + 4, top + 2, cloth[4]);
  c.Set(x + 4, top + 2, cloth[2]);
  c.Set(x + 1, top + 2, cloth[3]);
}

}  // namespace content::art
