#include "content/art/water_tiles.h"

#include <algorithm>
#include <cmath>

#include "content/art/noise.h"
#include "content/tables/world_tile_looks.h"

namespace content::art {

namespace {

constexpr float kPi = 3.14159265f;
// Widths from the land outwards: the bank, its wet edge, the foam or the ice, the shallows.
constexpr float kBank = 3.0f, kWet = 4.0f, kFoam = 5.5f, kShallow = 10.0f;

// How far (x, y) lies from the nearest land the tile faces. The line wobbles along each side but
// keeps its plain width where the tiles meet, taken over x and y modulo 15 so that the wobble is
// zero at 0, 15 and 30.
float LandDistance(int x, int y, uint8_t land) {
  using namespace content::tiles;
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  const float wobX = 0.8f * std::sin(2 * kPi * (x % 15) / 15),
              wobY = 0.8f * std::sin(2 * kPi * (y % 15) / 15);
  float d = 99.0f;
  if (land & kLandN) d = std::min(d, fy - wobX);
  if (land & kLandS) d = std::min(d, 30 - fy - wobX);
  if (land & kLandW) d = std::min(d, fx - wobY);
  if (land & kLandE) d = std::min(d, 30 - fx - wobY);
  auto corner = [&](uint8_t bit, float cx, float cy) {
    if (land & bit) d = std::min(d, std::hypot(fx - cx, fy - cy));
  };
  corner(kLandNE, 30, 0);
  corner(kLandSE, 30, 30);
  corner(kLandSW, 0, 30);
  corner(kLandNW, 0, 0);
  return d;
}

}  // namespace

Canvas WaterTile(const ArtRamps& a, uint8_t land, Bank bank) {
  Canvas c(31, 31);
  Canvas deep(31, 31);
  const bool snow = bank == Bank::Snow;
  for (int y = 0; y < 31; ++y)
    for (int x = 0; x < 31; ++x) {
      const float d = LandDistance(x, y, land);
      const float fx = static_cast<float>(x), fy = static_cast<float>(y);
      const float n = TileNoise(fx, fy, 61);
      // The open water moves in small ripples, too fine to show the tile's repeat.
      const float ripple = PeriodicNoise(fx, fy * 2, 3, kTileStep, 63);
      int16_t colour;
      if (d < kBank) {
        // The bank: sand, or snow whose drift rounds off towards the water.
        colour =
            snow ? a.snow[static_cast<int>(6 + n * 1.9f)] : a.sand[static_cast<int>(5 + n * 2)];
      } else if (d < kWet) {
        colour = snow ? a.snow[3] : a.sand[3];
      } else if (d < kFoam) {
        // Foam breaking on the sand; thin ice along the snow.
        const bool fleck = (x + y) % 3 == 0;
        colour = snow ? (fleck ? a.ice[3] : a.ice[5]) : (fleck ? a.water[6] : a.snow[7]);
      } else if (d < kShallow) {
        colour = a.water.At(0.5f + 0.2f * ripple);
      } else {
        colour = a.water.At(0.3f + 0.16f * ripple);
        deep.Set(x, y, 1);
      }
      c.Set(x, y, colour);
    }
  // Glints on the open water, at places that repeat with the tile.
  for (int k = 0; k < 6; ++k) {
    int x = 2 + static_cast<int>(Hash(k, 7, 62) % 24),
        y = 2 + static_cast<int>(Hash(k, 8, 62) % 26);
    for (int i = 0; i < 3; ++i)
      if (deep.Opaque(x + i, y) && deep.Opaque(x + i, y - 1))
        c.Set(x + i, y - (i == 1 ? 1 : 0), a.water[5]);
  }
  return c;
}

}  // namespace content::art
