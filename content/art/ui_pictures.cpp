/*
 * Paints small pictures from the shared colour ramps: a repeating panel ground, a frame of four
 * gold corners, a stone cross on its mound and a sailing boat. Each function fills a canvas of its
 * own and returns it, and no state is shared. Later strokes lie over earlier ones, so the order of
 * the calls decides what shows.
 */
#include "content/art/ui_pictures.h"

#include "content/art/noise.h"
#include "content/art/paint.h"

namespace content::art {

Canvas PanelTile(const ArtRamps& a) {
  Canvas c(31, 31);
  for (int y = 0; y < 31; ++y)
    for (int x = 0; x < 31; ++x) {
      float n = TileNoise(static_cast<float>(x), static_cast<float>(y), 91);
      c.Set(x, y, a.night.At(0.28f + 0.22f * n));
    }
  // A faint diamond lattice that repeats with the tile.
  for (int y = 0; y < 31; ++y)
    for (int x = 0; x < 31; ++x) {
      // x - y can fall to -30, where % would give negative rests; adding 30, a multiple of 15,
      // avoids that without moving the lattice.
      int u = (x + y) % 15, v = (x - y + 30) % 15;
      if (u == 0 || v == 0) c.Set(x, y, a.night[2]);
    }
  // Brighter points where the two sets of diagonals cross.
  for (int y = 0; y < 31; y += 15)
    for (int x = 0; x < 31; x += 15) c.Set(x, y, a.night[5]);
  return c;
}

Canvas SelectOverlay(const ArtRamps& a) {
  Canvas c(30, 28);
  // dx and dy point inwards: from (29, 27) with -1, -1 the arms reach x = 24 and y = 22.
  auto corner = [&](int x, int y, int dx, int dy) {
    for (int k = 0; k < 6; ++k) {
      c.Set(x + dx * k, y, a.gold[k < 2 ? 6 : 4]);
      c.Set(x, y + dy * k, a.gold[k < 2 ? 6 : 4]);
    }
    c.Set(x + dx, y + dy, a.gold[2]);
  };
  corner(0, 0, 1, 1);
  corner(29, 0, -1, 1);
  corner(0, 27, 1, -1);
  corner(29, 27, -1, -1);
  return c;
}

Canvas CrossFigure(const ArtRamps& a) {
  Canvas c(31, 31);
  ShadeEllipse(c, 15, 28, 9, 2.5f, a.rock, 0.1f, 0.5f);  // the mound
  ShadeRect(c, 13, 4, 17, 27, a.stone, 0.3f, 1.0f);
  ShadeRect(c, 7, 9, 23, 13, a.stone, 0.3f, 1.0f);
  c.Line(15, 6, 15, 25, a.stone[3]);
  c.Line(9, 11, 21, 11, a.stone[3]);
  c.Outline(a.ink);
  return c;
}

Canvas BoatFigure(const ArtRamps& a) {
  Canvas c(31, 31);
  ShadePolygon(c, {{2, 20}, {29, 20}, {24, 27}, {7, 27}}, a.wood, 0.15f, 0.85f);  // hull
  c.Line(4, 22, 27, 22, a.wood[6]);
  ShadeRect(c, 15, 2, 16, 20, a.wood, 0.2f, 0.7f);  // mast
  ShadePolygon(c, {{17, 3}, {27, 17}, {17, 17}}, a.snow, 0.4f, 1.0f);
  ShadePolygon(c, {{14, 6}, {14, 17}, {6, 17}}, a.snow, 0.3f, 0.9f);
  c.FillRect(16, 1, 20, 2, a.red[5]);
  // The foam is set after this so that it gets no ink rim of its own.
  c.Outline(a.ink);
  // Foam along the waterline.
  for (int x = 3; x <= 28; x += 2) c.Set(x, 28, a.snow[7]);
  return c;
}

}  // namespace content::art
