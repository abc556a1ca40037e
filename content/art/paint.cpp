/*
 * Paints shaded solids, ground textures and letter grids onto a canvas. The shading functions work
 * out a brightness per pixel, scale it into lo..hi and look it up in a ramp. Ellipses and rods get
 * it from their geometry, while polygons and rectangles are first marked on a scratch canvas that
 * ShadeMarked then colours. The ground functions take their variation from the seeded noise, so
 * equal seeds give equal textures.
 */
#include "content/art/paint.h"

#include <algorithm>
#include <cmath>

#include "content/art/noise.h"

namespace content::art {

void ShadeEllipse(Canvas& c, float cx, float cy, float rx, float ry, const Ramp& ramp, float lo,
                  float hi) {
  // A zero radius would divide by zero below, so such an ellipse draws nothing.
  if (rx <= 0 || ry <= 0) return;
  for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry));
       ++y)
    for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx));
         ++x) {
      float nx = (x - cx) / rx, ny = (y - cy) / ry;
      float d = nx * nx + ny * ny;
      if (d > 1.0f) continue;
      // Light from the upper left; the rim falls off towards the lower right.
      float nz = std::sqrt(std::max(0.0f, 1.0f - d));
      // Treats the ellipse as a dome whose height at the pixel is nz. The centre gets 0.45 + 0.55
      // * 0.62 = 0.79, while the lower-right rim at nx = ny = 0.707 drops to about 0.02.
      float light = std::clamp(0.45f + 0.55f * (-0.5f * nx - 0.6f * ny + 0.62f * nz), 0.0f, 1.0f);
      c.Set(x, y, ramp.At(lo + (hi - lo) * light));
    }
}

namespace {

// Colours the pixels marked in shape by their place in its bounding box, with a light upper-left
// edge and a dark lower-right one.
void ShadeMarked(Canvas& c, const Canvas& shape, int ox, int oy, const Ramp& ramp, float lo,
                 float hi) {
  // The limits start inverted so that the first marked pixel sets all four; maxX still at -1
  // afterwards means that nothing was marked.
  int minX = shape.Width(), minY = shape.Height(), maxX = -1, maxY = -1;
  for (int y = 0; y < shape.Height(); ++y)
    for (int x = 0; x < shape.Width(); ++x)
      if (shape.Opaque(x, y)) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  if (maxX < 0) return;
  // At least 1, so that a shape one pixel wide or high does not divide by zero.
  float w = std::max(1, maxX - minX), h = std::max(1, maxY - minY);
  int levels = std::max(1, ramp.Size() - 1);
  for (int y = minY; y <= maxY; ++y)
    for (int x = minX; x <= maxX; ++x) {
      if (!shape.Opaque(x, y)) continue;
      float u = (x - minX) / w, v = (y - minY) / h;
      // Falls from hi at the upper-left corner of the box to lo at the lower-right one. With 0.1
      // and 0.95 the middle gets 0.525, which is level 4 of an 8-entry ramp (0.525 * 7 = 3.7).
      float t = hi - (hi - lo) * (0.55f * u + 0.45f * v);
      int level = static_cast<int>(std::lround(t * levels));
      if (!shape.Opaque(x - 1, y) || !shape.Opaque(x, y - 1)) level += 1;
      if (!shape.Opaque(x + 1, y) || !shape.Opaque(x, y + 1)) level -= 1;
      // The edge steps can push level past either end of the ramp; its index operator clamps it.
      c.Set(ox + x, oy + y, ramp[level]);
    }
}

}  // namespace

void ShadePolygon(Canvas& c, const std::vector<Point>& corners, const Ramp& ramp, float lo,
                  float hi) {
  // The shape needs a canvas of its own, because its box and edges are found from opaque pixels
  // and c may already hold a picture. The 1 is just a mark; the final colour comes from the ramp.
  Canvas shape(c.Width(), c.Height());
  shape.FillPolygon(corners, 1);
  ShadeMarked(c, shape, 0, 0, ramp, lo, hi);
}

void ShadeRect(Canvas& c, int x0, int y0, int x1, int y1, const Ramp& ramp, float lo, float hi) {
  Canvas shape(c.Width(), c.Height());
  shape.FillRect(x0, y0, x1, y1, 1);
  ShadeMarked(c, shape, 0, 0, ramp, lo, hi);
}

void ShadeRod(Canvas& c, Point a, Point b, float thickness, const Ramp& ramp, float lo, float hi) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float length = std::sqrt(dx * dx + dy * dy);
  // Points this close give no usable direction and would divide by almost zero, so the rod becomes
  // a dot of the same thickness.
  if (length < 0.01f) {
    ShadeEllipse(c, a.x, a.y, thickness / 2, thickness / 2, ramp, lo, hi);
    return;
  }
  float nx = -dy / length, ny = dx / length;  // across the rod
  float half = thickness / 2;
  int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - half - 1));
  int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + half + 1));
  int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - half - 1));
  int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + half + 1));
  // The lit side is the one facing up and left.
  float litSign = (nx + ny) <= 0 ? 1.0f : -1.0f;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float px = x - a.x, py = y - a.y;
      float along = (px * dx + py * dy) / length;
      float across = px * nx + py * ny;
      // The half pixel at each end keeps the pixels on a and b themselves, and the 0.01 keeps
      // those lying exactly on the side from being lost to rounding.
      if (along < -0.5f || along > length + 0.5f || std::fabs(across) > half + 0.01f) continue;
      float s = half > 0.5f ? litSign * across / half : 0.0f;  // -1 .. 1
      c.Set(x, y, ramp.At(lo + (hi - lo) * (0.55f - 0.45f * s)));
    }
}

void FillGround(Canvas& c, const Ramp& ramp, uint32_t seed, float lo, float hi) {
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      float n = TileNoise(static_cast<float>(x), static_cast<float>(y), seed);
      // A touch of per-pixel grain, repeating with the tile.
      float grain = Random01(x % kTileStep, y % kTileStep, seed + 99) * 0.25f - 0.125f;
      // The grain adds at most 0.125 either way, so the sum can leave 0..1 and is clamped. Noise
      // and grain both repeat after kTileStep pixels, so column 30 equals column 0.
      c.Set(x, y, ramp.At(lo + (hi - lo) * std::clamp(n + grain, 0.0f, 1.0f)));
    }
}

// A threshold of 0.95 marks roughly one pixel in twenty; 1 or more marks none, as Random01 stays
// below 1.
void Speckle(Canvas& c, int16_t colour, uint32_t seed, float threshold) {
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      if (Random01(x % kTileStep, y % kTileStep, seed) > threshold) c.Set(x, y, colour);
}

// A letter missing from the legend sets nothing, which is how '.' leaves the canvas as it was.
// Rows may differ in length, since each runs to its own terminator.
void DrawGrid(Canvas& c, int x, int y, const std::vector<const char*>& rows,
              const std::vector<LegendEntry>& legend) {
  for (size_t r = 0; r < rows.size(); ++r)
    for (int k = 0; rows[r][k] != '\0'; ++k)
      for (const LegendEntry& e : legend)
        if (e.letter == rows[r][k]) c.Set(x + k, y + static_cast<int>(r), e.colour);
}

}  // namespace content::art
