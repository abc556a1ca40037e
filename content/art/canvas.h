// A rectangle of palette indexes that the art is painted on. Pixels start clear (kClear); a clear
// pixel becomes colour 0 in a picture file and 255 in its mask, so figures show what lies behind.
#pragma once

#include <cstdint>
#include <vector>

namespace content::art {

inline constexpr int16_t kClear = -1;

struct Point {
  float x;
  float y;
};

class Canvas {
 public:
  Canvas(int width, int height, int16_t fill = kClear);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  int16_t At(int x, int y) const { return Inside(x, y) ? pixels_[y * width_ + x] : kClear; }
  bool Opaque(int x, int y) const { return At(x, y) != kClear; }
  // Drawing outside the canvas is cut off silently: shapes may run over the edge.
  void Set(int x, int y, int16_t colour);

  void Fill(int16_t colour);
  void FillRect(int x0, int y0, int x1, int y1, int16_t colour);  // both corners included
  void Rect(int x0, int y0, int x1, int y1, int16_t colour);
  void Line(int x0, int y0, int x1, int y1, int16_t colour);
  void FillEllipse(float cx, float cy, float rx, float ry, int16_t colour);
  void FillPolygon(const std::vector<Point>& corners, int16_t colour);
  // Paints every clear pixel that touches an opaque one (4-neighbourhood) in colour: the dark rim
  // that keeps figures readable on any ground.
  void Outline(int16_t colour);
  // Copies the opaque pixels of source with its top-left corner at (x, y).
  void Blit(const Canvas& source, int x, int y);
  Canvas Mirrored() const;

 private:
  int width_;
  int height_;
  std::vector<int16_t> pixels_;
};

}  // namespace content::art
