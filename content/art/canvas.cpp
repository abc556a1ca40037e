/*
 * Holds a picture as rows of palette indexes and rasterises shapes into it. Lines, filled shapes
 * and blits put their pixels down through Set, which does the clipping, so callers need not check
 * bounds; Fill and Outline write the buffer directly and stay within it by their own loops. Reads
 * through At give kClear outside the canvas, which lets Outline look past the border without
 * special cases.
 */
#include "content/art/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace content::art {

Canvas::Canvas(int width, int height, int16_t fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), fill) {}

void Canvas::Set(int x, int y, int16_t colour) {
  if (Inside(x, y)) pixels_[y * width_ + x] = colour;
}

void Canvas::Fill(int16_t colour) {
  std::fill(pixels_.begin(), pixels_.end(), colour);
}

void Canvas::FillRect(int x0, int y0, int x1, int y1, int16_t colour) {
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) Set(x, y, colour);
}

void Canvas::Rect(int x0, int y0, int x1, int y1, int16_t colour) {
  Line(x0, y0, x1, y0, colour);
  Line(x0, y1, x1, y1, colour);
  Line(x0, y0, x0, y1, colour);
  Line(x1, y0, x1, y1, colour);
}

// Integer error stepping that includes both end points. e2 is taken once before both tests, so one
// pass may step in x and y together: (0,0) to (3,1) paints (0,0), (1,0), (2,1), (3,1).
void Canvas::Line(int x0, int y0, int x1, int y1, int16_t colour) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  while (true) {
    Set(x0, y0, colour);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, int16_t colour) {
  // Leaving here on an empty radius also prevents the divisions below from dividing by zero.
  if (rx <= 0 || ry <= 0) return;
  for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry));
       ++y)
    for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx));
         ++x) {
      float nx = (x - cx) / rx, ny = (y - cy) / ry;
      if (nx * nx + ny * ny <= 1.0f) Set(x, y, colour);
    }
}

void Canvas::FillPolygon(const std::vector<Point>& corners, int16_t colour) {
  if (corners.size() < 3) return;
  float top = corners[0].y, bottom = corners[0].y;
  for (const Point& p : corners) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  // Even-odd scanlines through pixel centres.
  for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(bottom)); ++y) {
    float sy = y + 0.5f;
    std::vector<float> crossings;
    for (size_t i = 0; i < corners.size(); ++i) {
      const Point& a = corners[i];
      const Point& b = corners[(i + 1) % corners.size()];
      // One end of each edge counts and the other does not, so a corner lying exactly on the
      // scanline is not counted twice. Level edges never pass the test, which keeps b.y - a.y from
      // being zero.
      if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
        crossings.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    // Only pixels whose centres lie between a pair are filled: crossings at 2.0 and 5.0 paint x =
    // 2 to 4.
    for (size_t i = 0; i + 1 < crossings.size(); i += 2)
      for (int x = static_cast<int>(std::ceil(crossings[i] - 0.5f));
           x <= static_cast<int>(std::floor(crossings[i + 1] - 0.5f)); ++x)
        Set(x, y, colour);
  }
}

void Canvas::Outline(int16_t colour) {
  // Neighbours are read from the untouched pixels_ while the rim goes into a copy; painting in
  // place would let fresh rim pixels spread further. A second call adds a second ring.
  std::vector<int16_t> result = pixels_;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      if (Opaque(x, y)) continue;
      if (Opaque(x - 1, y) || Opaque(x + 1, y) || Opaque(x, y - 1) || Opaque(x, y + 1))
        result[y * width_ + x] = colour;
    }
  pixels_ = std::move(result);
}

void Canvas::Blit(const Canvas& source, int x, int y) {
  for (int sy = 0; sy < source.Height(); ++sy)
    for (int sx = 0; sx < source.Width(); ++sx)
      if (source.Opaque(sx, sy)) Set(x + sx, y + sy, source.At(sx, sy));
}

Canvas Canvas::Mirrored() const {
  Canvas result(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) result.Set(width_ - 1 - x, y, At(x, y));
  return result;
}

}  // namespace content::art
