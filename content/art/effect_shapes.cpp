/*
 * Draws the loose shapes that effect pictures are built from, each straight onto the caller's
 * Canvas over whatever is already there. Positions are canvas pixels with y growing downward, and
 * shading is a position on a Ramp. Irregular shapes take their noise from a seed, so the same seed
 * repeats the same shape. No shape adds an ink outline; the caller decides when that happens.
 */
#include "content/art/effect_shapes.h"

#include <cmath>

#include "content/art/noise.h"
#include "content/art/paint.h"

namespace content::art {

void Flames(Canvas& c, const Ramp& fire, float cx, float bottom, float height, float width,
            uint32_t seed) {
  for (int y = static_cast<int>(bottom - height); y <= static_cast<int>(bottom); ++y)
    for (int x = static_cast<int>(cx - width); x <= static_cast<int>(cx + width); ++x) {
      float v = (bottom - y) / height;  // 0 at the base, 1 at the top
      float n = PeriodicNoise(x * 1.0f, y * 0.7f, 4, 32, seed);
      float half = width * (1.0f - v) * (0.6f + 0.7f * n);
      float d = std::fabs(x - cx);
      if (d > half) continue;
      // On the centre line heat runs from 1 at the base to 0.4 at the tip, so the ramp position
      // goes from 1.0 down to 0.52. The added 0.01 avoids dividing by zero at the tip, where half
      // is 0.
      float heat = (1.0f - d / (half + 0.01f)) * (1.0f - v * 0.6f);
      c.Set(x, y, fire.At(0.2f + 0.8f * heat));
    }
}

void Burst(Canvas& c, const Ramp& ramp, float cx, float cy, float radius, int rays) {
  for (int k = 0; k < rays; ++k) {
    float ang = k * 6.2832f / rays;
    float len = radius * (k % 2 ? 0.6f : 1.0f);
    ShadeRod(c, {cx, cy}, {cx + std::cos(ang) * len, cy + std::sin(ang) * len}, 2.0f, ramp, 0.5f,
             1.0f);
  }
  ShadeEllipse(c, cx, cy, radius * 0.35f, radius * 0.35f, ramp, 0.6f, 1.0f);
}

void Bolt(Canvas& c, const Ramp& ramp, Point from, Point to, uint32_t seed) {
  Point p = from;
  for (int k = 1; k <= 6; ++k) {
    float t = k / 6.0f;
    // Only the inner joints are pushed sideways; the sixth gets no noise, so the bolt ends exactly
    // on its target point.
    Point q{from.x + (to.x - from.x) * t + (k < 6 ? (Random01(k, 0, seed) - 0.5f) * 9 : 0),
            from.y + (to.y - from.y) * t};
    ShadeRod(c, p, q, 2.5f, ramp, 0.6f, 1.0f);
    c.Line(static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(q.x),
           static_cast<int>(q.y), ramp[ramp.Size() - 1]);
    p = q;
  }
}

void Sparkles(Canvas& c, const Ramp& ramp, int count, uint32_t seed) {
  for (int k = 0; k < count; ++k) {
    // Centres fall on 3 to 27, so the arms of a cross stay on 2 to 28, inside a 31-pixel picture.
    int x = 3 + static_cast<int>(Hash(k, 1, seed) % 25),
        y = 3 + static_cast<int>(Hash(k, 2, seed) % 25);
    int16_t bright = ramp[ramp.Size() - 1], mid = ramp[ramp.Size() / 2];
    c.Set(x, y, bright);
    if (k % 2 == 0) {
      c.Set(x - 1, y, mid);
      c.Set(x + 1, y, mid);
      c.Set(x, y - 1, mid);
      c.Set(x, y + 1, mid);
    }
  }
}

void Shard(Canvas& c, const Ramp& ramp, Point base, Point tip, float width) {
  float dx = tip.x - base.x, dy = tip.y - base.y, len = std::sqrt(dx * dx + dy * dy);
  // The direction turned by a right angle and scaled to width, which makes the base twice width
  // across. Base and tip must differ, because len is the divisor.
  float nx = -dy / len * width, ny = dx / len * width;
  ShadePolygon(c, {tip, {base.x + nx, base.y + ny}, {base.x - nx, base.y - ny}}, ramp, 0.35f, 1.0f);
}

void Swirl(Canvas& c, const Ramp& ramp, float cx, float cy, float radius, float turns) {
  // 120 steps a turn means 3 degrees a step, however many turns are asked for.
  int steps = static_cast<int>(120 * turns);
  for (int k = 0; k < steps; ++k) {
    float t = static_cast<float>(k) / steps;
    float ang = t * turns * 6.2832f;
    float r = radius * (0.2f + 0.8f * t);
    int x = static_cast<int>(cx + std::cos(ang) * r),
        y = static_cast<int>(cy + std::sin(ang) * r * 0.8f);
    c.Set(x, y, ramp.At(0.4f + 0.6f * t));
    c.Set(x, y + 1, ramp.At(0.3f + 0.5f * t));
  }
}

void Rock(Canvas& c, const ArtRamps& a, float cx, float cy, float r) {
  ShadePolygon(c,
               {{cx - r, cy},
                {cx - r * 0.4f, cy - r},
                {cx + r * 0.7f, cy - r * 0.8f},
                {cx + r, cy + r * 0.2f},
                {cx + r * 0.3f, cy + r},
                {cx - r * 0.7f, cy + r * 0.8f}},
               a.rock, 0.2f, 1.0f);
}

void Swoosh(Canvas& c, const Ramp& ramp, float cx, float cy, float radius, float from, float to) {
  for (int k = 0; k <= 60; ++k) {
    float t = k / 60.0f;
    float ang = from + (to - from) * t;
    // The stroke thickens inward from radius: w stops below 1 at both ends and below 4 in the
    // middle, which tapers the arc.
    for (float w = 0; w < 1 + 3 * std::sin(t * 3.1416f); w += 0.5f) {
      int x = static_cast<int>(cx + std::cos(ang) * (radius - w)),
          y = static_cast<int>(cy + std::sin(ang) * (radius - w));
      c.Set(x, y, ramp.At(0.5f + 0.5f * t - w * 0.08f));
    }
  }
}

void HealingCross(Canvas& c, const Ramp& ramp, float cx, float cy, int arm) {
  int x = static_cast<int>(cx), y = static_cast<int>(cy);
  ShadeRect(c, x - 2, y - arm, x + 2, y + arm, ramp, 0.4f, 1.0f);
  ShadeRect(c, x - arm, y - 2, x + arm, y + 2, ramp, 0.4f, 1.0f);
}

void Breath(Canvas& c, const Ramp& ramp, uint32_t seed) {
  for (int k = 0; k < 160; ++k) {
    float t = Random01(k, 0, seed);
    // Particles at the left stray at most 2 rows from row 15, those at the far end at most 12,
    // since (4 + 20) / 2 = 12.
    float spread = (Random01(k, 1, seed) - 0.5f) * (4 + 20 * t);
    int x = static_cast<int>(1 + t * 28), y = static_cast<int>(15 + spread);
    int16_t colour = ramp.At(1.0f - t * 0.6f + 0.2f * Random01(k, 2, seed));
    c.Set(x, y, colour);
    c.Set(x + 1, y, colour);
    if (k % 3 == 0) c.Set(x, y + 1, colour);
  }
}

}  // namespace content::art
