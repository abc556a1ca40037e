// Shaded shapes: every solid is lit from the upper left and takes its colours from one ramp, so
// that tiles, figures and effects share one look.
#pragma once

#include <cstdint>
#include <vector>

#include "content/art/canvas.h"
#include "content/art/palette.h"

namespace content::art {

// lo and hi are the darkest and lightest points of the ramp the shape uses (0..1).
void ShadeEllipse(Canvas& c, float cx, float cy, float rx, float ry, const Ramp& ramp,
                  float lo = 0.1f, float hi = 0.95f);
void ShadePolygon(Canvas& c, const std::vector<Point>& corners, const Ramp& ramp, float lo = 0.1f,
                  float hi = 0.95f);
void ShadeRect(Canvas& c, int x0, int y0, int x1, int y1, const Ramp& ramp, float lo = 0.1f,
               float hi = 0.95f);
// A rod from a to b, thickness pixels wide, shaded across.
void ShadeRod(Canvas& c, Point a, Point b, float thickness, const Ramp& ramp, float lo = 0.15f,
              float hi = 0.9f);
// A ground texture over the whole canvas from periodic noise: seamless between equal tiles.
void FillGround(Canvas& c, const Ramp& ramp, uint32_t seed, float lo, float hi);
// Scatters single pixels of colour where the noise lies above threshold.
void Speckle(Canvas& c, int16_t colour, uint32_t seed, float threshold);
// A pixel-art source: rows of letters, each letter a colour from legend ('.' is left alone).
struct LegendEntry {
  char letter;
  int16_t colour;
};
void DrawGrid(Canvas& c, int x, int y, const std::vector<const char*>& rows,
              const std::vector<LegendEntry>& legend);

}  // namespace content::art
