/*
 * Turns integer points and a seed into repeatable pseudo-random values and blends them into smooth
 * noise. Hash feeds Random01, whose lattice values PeriodicNoise interpolates and TileNoise sums
 * at two cell sizes; HashText stands apart and makes a seed from a string.
 */
#include "content/art/noise.h"

#include <cmath>

namespace content::art {

uint32_t Hash(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^
               seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

float Random01(int x, int y, uint32_t seed) {
  // The shift leaves 24 bits, which a float holds exactly, so the largest result stays below 1
  // instead of rounding up to it.
  return static_cast<float>(Hash(x, y, seed) >> 8) / 16777216.0f;
}

namespace {

int Wrap(int value, int period) {
  // The remainder of a negative value is negative in C++, hence the second step: -1 with period 5
  // gives -1 + 5 = 4.
  return ((value % period) + period) % period;
}

float Smooth(float t) {
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

float PeriodicNoise(float x, float y, int cell, int period, uint32_t seed) {
  int cells = period / cell;
  float fx = x / cell, fy = y / cell;
  int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  float tx = Smooth(fx - ix), ty = Smooth(fy - iy);
  // Wrapping the corners makes the noise repeat: with cell 6 and period 30 there are 5 cells, so
  // corner 5 is corner 0 again.
  auto corner = [&](int cx, int cy) { return Random01(Wrap(cx, cells), Wrap(cy, cells), seed); };
  float top = corner(ix, iy) * (1 - tx) + corner(ix + 1, iy) * tx;
  float bottom = corner(ix, iy + 1) * (1 - tx) + corner(ix + 1, iy + 1) * tx;
  return top * (1 - ty) + bottom * ty;
}

float TileNoise(float x, float y, uint32_t seed) {
  return 0.65f * PeriodicNoise(x, y, 6, kTileStep, seed) +
         0.35f * PeriodicNoise(x, y, 3, kTileStep, seed + 17);
}

uint32_t HashText(const char* text) {
  uint32_t h = 2166136261u;
  for (; *text; ++text) h = (h ^ static_cast<unsigned char>(*text)) * 16777619u;
  return h;
}

}  // namespace content::art
