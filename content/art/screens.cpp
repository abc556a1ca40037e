/*
 * Composes the full-screen pictures by painting from back to front, so the order of the calls
 * decides what hides what. Objects that need an ink contour are first drawn on an empty canvas of
 * screen size, outlined there and then blitted, because the outline has to follow the object and
 * not the scenery. The title, logo and opening texts all go through BigText, which works from a
 * mask of the letters. The two opening pictures return a palette with the canvas; the other two
 * return the canvas alone.
 */
#include "content/art/screens.h"

#include <cmath>
#include <cstring>

#include "content/art/buildings.h"
#include "content/art/effect_shapes.h"
#include "content/art/image_files.h"
#include "content/art/noise.h"
#include "content/art/paint.h"
#include "content/art/pixel_font.h"

namespace content::art {

namespace {

// The letters' diagonals, which the font draws as blocks touching at their corners, joined into
// strokes: between two diagonal blocks with nothing beside them, the halves of the two empty
// blocks that face the diagonal are filled.
void JoinDiagonals(Canvas& marks, int x, int y, int scale) {
  // The tests read this copy, so that a corner already filled in marks is not taken for a block of
  // the letter and joined again.
  const Canvas blocks = marks;
  auto set = [&](int i, int j) {
    return blocks.Opaque(x + i * scale + scale / 2, y + j * scale + scale / 2);
  };
  const int columns = (marks.Width() - x) / scale + 1, rows = kGlyphHeight;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < columns; ++i) {
      if (!set(i, j)) continue;
      const float X = static_cast<float>(x + i * scale), Y = static_cast<float>(y + j * scale),
                  s = static_cast<float>(scale);
      // The diagonal down to the right. The filled diamond is centred on the corner the blocks
      // share: at scale 4 a block at (0, 0) gives the points (4, 0), (8, 4), (4, 8) and (0, 4)
      // around (4, 4).
      if (set(i + 1, j + 1) && !set(i + 1, j) && !set(i, j + 1))
        marks.FillPolygon({{X + s, Y}, {X + 2 * s, Y + s}, {X + s, Y + 2 * s}, {X, Y + s}}, 1);
      // The same for the diagonal up to the right, centred on the block's upper right corner.
      // Diagonals to the left need no test, as the other block of the pair finds them.
      if (set(i + 1, j - 1) && !set(i + 1, j) && !set(i, j - 1))
        marks.FillPolygon({{X, Y}, {X + s, Y - s}, {X + 2 * s, Y}, {X + s, Y + s}}, 1);
    }
}

}  // namespace

// The letters are first set as a mask with entry 1, then painted onto c in three layers: shadow,
// rim and face. Each later layer covers the earlier ones, so the shadow shows only beyond the rim.
// The ramp needs at least two entries, because the edges use entry 1.
void BigText(Canvas& c, int x, int y, const char* text, int scale, const Ramp& ramp, int16_t rim,
             int16_t shadow) {
  Canvas marks(c.Width(), c.Height());
  DrawPixelText(marks, x, y, text, scale, 1);
  if (scale >= 3) JoinDiagonals(marks, x, y, scale);
  int top = y, height = kGlyphHeight * scale;
  // The shadow falls three pixels to the lower right.
  for (int yy = 0; yy < c.Height(); ++yy)
    for (int xx = 0; xx < c.Width(); ++xx)
      if (marks.Opaque(xx - 3, yy - 3)) c.Set(xx, yy, shadow);
  Canvas rimmed = marks;
  // The contour gets the value 2 to tell it from the letters' own 1, so that the loop below can
  // colour the two separately.
  rimmed.Outline(2);
  for (int yy = 0; yy < c.Height(); ++yy)
    for (int xx = 0; xx < c.Width(); ++xx) {
      if (rimmed.At(xx, yy) == 2) c.Set(xx, yy, rim);
      if (!marks.Opaque(xx, yy)) continue;
      // t is 1 at the top row and falls towards 0 at the foot, so the letters darken downwards
      // from the ramp's upper end; halfway down the level is 0.575.
      float t = 1.0f - static_cast<float>(yy - top) / height;
      int16_t colour = ramp.At(0.15f + 0.85f * t);
      if (!marks.Opaque(xx, yy - 1)) colour = ramp[ramp.Size() - 1];
      // Tested after the upper edge, so a pixel on both edges, as in a stroke one pixel high, ends
      // up dark.
      if (!marks.Opaque(xx + 1, yy) || !marks.Opaque(xx, yy + 1)) colour = ramp[1];
      c.Set(xx, yy, colour);
    }
}

namespace {

// The level climbs from 0.05 at the top to just under 0.755 above the horizon, the dither adding
// at most 0.105. The horizon must be above zero, since it serves as divisor and modulus.
void NightSky(Canvas& c, const ArtRamps& a, int horizon, uint32_t seed) {
  for (int y = 0; y < horizon; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      float t = static_cast<float>(y) / horizon;
      // Ordered dither between neighbouring entries makes a smooth night gradient.
      float level = 0.05f + 0.6f * t + ((x + y * 2) % 4) * 0.035f;
      c.Set(x, y, a.night.At(level));
    }
  for (int k = 0; k < 140; ++k) {
    // The second argument keeps the two coordinates of a star apart. Every seventh star is gold,
    // 20 of the 140; the others take snow entries 4 to 7.
    int x = static_cast<int>(Hash(k, 1, seed) % kScreenWidth),
        y = static_cast<int>(Hash(k, 2, seed) % horizon);
    c.Set(x, y, k % 7 == 0 ? a.gold[6] : a.snow[4 + k % 4]);
  }
}

void Hills(Canvas& c, const Ramp& ramp, int base, float amplitude, float wave, uint32_t seed,
           float lo, float hi) {
  for (int x = 0; x < kScreenWidth; ++x) {
    // The sine alone moves the crest between base - amplitude and base, for base 150 and amplitude
    // 22 from 128 to 150, with the seed as its phase; the noise then roughens it.
    float h = base - amplitude * (0.5f + 0.5f * std::sin(x * wave + seed)) -
              amplitude * 0.4f * PeriodicNoise(static_cast<float>(x), 0, 16, 320, seed);
    // Each column is filled to the bottom of the screen, so nearer hills must be drawn after
    // farther ones. The shade runs from hi at the crest to lo 60 pixels below it.
    for (int y = static_cast<int>(h); y < kScreenHeight; ++y)
      c.Set(x, y, ramp.At(lo + (hi - lo) * (1.0f - std::min(1.0f, (y - h) / 60.0f))));
  }
}

PaletteData Tinted(const PaletteData& base, float r, float g, float b) {
  PaletteData p = base;
  // Entry 0 keeps its colour. The others are capped at 63, the top of the six-bit range: a blue of
  // 60 times 1.1 would be 66.
  for (size_t i = 1; i < p.size(); ++i) {
    p[i].r = static_cast<uint8_t>(std::min(63.0f, p[i].r * r));
    p[i].g = static_cast<uint8_t>(std::min(63.0f, p[i].g * g));
    p[i].b = static_cast<uint8_t>(std::min(63.0f, p[i].b * b));
  }
  return p;
}

void Centered(Canvas& c, int y, const char* text, int scale, const Ramp& ramp, int16_t rim,
              int16_t shadow) {
  BigText(c, (kScreenWidth - TextWidth(text, scale)) / 2, y, text, scale, ramp, rim, shadow);
}

}  // namespace

PaletteScreen LogoScreen(const GamePalette& game) {
  const ArtRamps& a = game.art;
  Canvas c(kScreenWidth, kScreenHeight, 0);
  // A crest: a shield with a star, crossed by an axe and a staff.
  Canvas crest(kScreenWidth, kScreenHeight);
  ShadePolygon(crest, {{160, 28}, {200, 40}, {196, 96}, {160, 124}, {124, 96}, {120, 40}}, a.blue,
               0.15f, 0.95f);
  ShadePolygon(crest, {{160, 36}, {192, 46}, {188, 92}, {160, 114}, {132, 92}, {128, 46}}, a.night,
               0.2f, 0.8f);
  Burst(crest, a.gold, 160, 72, 24, 16);
  ShadeRod(crest, {112, 122}, {206, 30}, 4, a.wood, 0.2f, 0.9f);
  ShadeRod(crest, {208, 122}, {114, 30}, 4, a.wood, 0.2f, 0.9f);
  // The blade sits on the upper end of the first rod and makes it the axe; the ball on the second
  // makes that one the staff.
  ShadePolygon(crest, {{198, 26}, {218, 22}, {214, 44}}, a.steel, 0.3f, 1.0f);
  ShadeEllipse(crest, 112, 28, 7, 7, a.ice, 0.3f, 1.0f);
  crest.Outline(a.ink);
  c.Blit(crest, 0, 0);
  Centered(c, 146, "THE ZORV TEAM", 3, a.gold, a.ink, a.night[1]);
  return {c, game.rgb};
}

PaletteScreen PresentsScreen(const GamePalette& game) {
  const ArtRamps& a = game.art;
  Canvas c(kScreenWidth, kScreenHeight, 0);
  NightSky(c, a, kScreenHeight, 77);
  Centered(c, 86, "PRESENTS", 4, a.ice, a.ink, a.night[0]);
  // A cooler, deeper night than the game's own palette.
  return {c, Tinted(game.rgb, 0.8f, 0.9f, 1.1f)};
}

Canvas TitleScreen(const ArtRamps& a) {
  Canvas c(kScreenWidth, kScreenHeight);
  NightSky(c, a, kScreenHeight, 31);
  ShadeEllipse(c, 272, 30, 14, 14, a.bone, 0.6f, 1.0f);  // the moon
  // A sky-coloured disc, shifted up and to the right, covers most of the moon and leaves a
  // crescent at its lower left.
  c.FillEllipse(278, 26, 12, 12, a.night[1]);
  Hills(c, a.rock, 150, 22, 0.02f, 3, 0.05f, 0.3f);
  Hills(c, a.leaf, 172, 14, 0.031f, 7, 0.0f, 0.25f);
  // The castle on its hill, below and right of the name, lights in the windows.
  constexpr int dx = 20, dy = 28;
  Canvas castle(kScreenWidth, kScreenHeight);
  ShadeRect(castle, 196 + dx, 110 + dy, 290 + dx, 160 + dy, a.stone, 0.05f, 0.35f);
  ShadeRect(castle, 226 + dx, 78 + dy, 260 + dx, 112 + dy, a.stone, 0.05f, 0.4f);
  for (int x : {190 + dx, 284 + dx})
    ShadeRect(castle, x - 8, 90 + dy, x + 8, 160 + dy, a.stone, 0.05f, 0.35f);
  for (int x : {190 + dx, 284 + dx})
    ShadePolygon(castle, {{x + 0.0f, 72.0f + dy}, {x + 10.0f, 92.0f + dy}, {x - 10.0f, 92.0f + dy}},
                 a.roof, 0.05f, 0.4f);
  ShadePolygon(castle,
               {{243.0f + dx, 52.0f + dy}, {264.0f + dx, 80.0f + dy}, {222.0f + dx, 80.0f + dy}},
               a.roof, 0.05f, 0.45f);
  for (int x = 196; x <= 290; x += 8)
    castle.FillRect(x + dx, 106 + dy, x + 4 + dx, 109 + dy, a.stone[1]);
  castle.Outline(a.ink);
  c.Blit(castle, 0, 0);
  for (int k = 0; k < 9; ++k) {
    int x = 204 + (k % 5) * 18, y = k < 5 ? 124 : 98;
    // The first five windows form the row in the wall, 18 pixels apart; the last four sit closer
    // together, 8 apart, in the keep.
    if (k >= 5) x = 230 + (k - 5) * 8;
    c.FillRect(x + dx, y + dy, x + 3 + dx, y + 5 + dy, a.gold[5]);
    c.Set(x + 1 + dx, y + 1 + dy, a.gold[6]);
  }
  // The gate, an arch in the wall above the dark ground that hides the castle's foot.
  c.FillRect(237 + dx, 164, 247 + dx, 175, a.ink);
  c.FillEllipse(242.0f + dx, 164, 5, 4, a.ink);
  c.FillRect(239 + dx, 166, 245 + dx, 175, a.wood[1]);
  c.FillRect(242 + dx, 166, 242 + dx, 175, a.wood[0]);
  // Dark ground in front, where the menu is written.
  for (int y = 176; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) c.Set(x, y, a.night[(x + y) % 2]);
  for (int y = 140; y < kScreenHeight; ++y)
    for (int x = 0; x < 150; ++x) {
      // The darkness fades in over 12 rows and out over the last 30 columns. Below 0.3 nothing is
      // set, between 0.3 and 0.7 two pixels in three, above that all: at x = 135 and y = 160 the
      // fade is 0.5, so a third of the pixels still shows the scene.
      float fade = std::min(1.0f, (y - 140) / 12.0f) * std::min(1.0f, (150 - x) / 30.0f);
      if (fade > 0.3f + 0.4f * ((x + y) % 3 == 0)) c.Set(x, y, a.night[0]);
    }
  BigText(c, 24, 12, "Zorv", 7, a.gold, a.ink, a.night[0]);
  BigText(c, 24, 70, "Dravimor", 4, a.gold, a.ink, a.night[0]);
  return c;
}

Canvas TreasureScreen(const ArtRamps& a) {
  Canvas c(kScreenWidth, kScreenHeight);
  // The vault's walls and floor.
  for (int y = 0; y < 140; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      // Bricks are 28 by 14 with the joint in their last row and column. Odd rows move by half a
      // brick: joints at x = 27 in row 0, at x = 13 in row 1.
      int row = y / 14, shift = (row % 2) * 14;
      bool joint = y % 14 == 13 || (x + shift) % 28 == 27;
      float n = PeriodicNoise(static_cast<float>(x), static_cast<float>(y), 8, 320, 5);
      c.Set(x, y, joint ? a.rock[0] : a.rock.At(0.2f + 0.3f * n));
    }
  for (int y = 140; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      c.Set(x, y,
            a.stone.At(0.15f + 0.25f * PeriodicNoise(static_cast<float>(x), static_cast<float>(y),
                                                     6, 320, 9)));
  // The dark plaque the rewards are written on.
  ShadeRect(c, 88, 16, 270, 72, a.gold, 0.2f, 0.9f);
  c.FillRect(92, 20, 266, 68, a.night[0]);
  c.Rect(93, 21, 265, 67, a.dark[1]);
  // The open chest with its gold.
  Canvas chest(kScreenWidth, kScreenHeight);
  ShadeRect(chest, 110, 130, 210, 180, a.wood, 0.15f, 0.8f);
  ShadePolygon(chest, {{110, 130}, {210, 130}, {220, 96}, {120, 96}}, a.wood, 0.1f,
               0.5f);  // the lid
  for (int x : {112, 158, 206}) ShadeRect(chest, x - 2, 130, x + 2, 180, a.gold, 0.3f, 0.9f);
  ShadeRect(chest, 110, 150, 210, 154, a.gold, 0.3f, 0.9f);
  chest.Outline(a.ink);
  c.Blit(chest, 0, 0);
  // Drawn after the chest has been outlined and blitted, so the heap covers the rim of the box and
  // gets no ink contour itself.
  ShadeEllipse(c, 160, 130, 48, 12, a.gold, 0.3f, 1.0f);
  for (int k = 0; k < 60; ++k) {
    float x = 110 + static_cast<float>(Hash(k, 1, 3) % 100),
          y = 122 + static_cast<float>(Hash(k, 2, 3) % 14);
    ShadeEllipse(c, x, y, 3, 2, a.gold, 0.4f, 1.0f);
    c.Set(static_cast<int>(x), static_cast<int>(y) - 1, a.gold[6]);
  }
  // Coins spilled on the floor, gems among them.
  for (int k = 0; k < 30; ++k) {
    float x = 60 + static_cast<float>(Hash(k, 3, 4) % 200),
          y = 182 + static_cast<float>(Hash(k, 4, 4) % 14);
    // The test for six comes first, so coin 0, which divides by both, is red.
    ShadeEllipse(c, x, y, 3, 1.5f, k % 6 == 0 ? a.red : (k % 7 == 0 ? a.ice : a.gold), 0.3f, 1.0f);
  }
  for (int k = 0; k < 16; ++k) {
    int x = 108 + static_cast<int>(Hash(k, 5, 6) % 110),
        y = 84 + static_cast<int>(Hash(k, 6, 6) % 50);
    c.Set(x, y, a.snow[7]);
    c.Set(x - 1, y, a.gold[6]);
    c.Set(x + 1, y, a.gold[6]);
    c.Set(x, y - 1, a.gold[6]);
    c.Set(x, y + 1, a.gold[6]);
  }
  // Torches on both sides.
  for (int x : {40, 280}) {
    ShadeRect(c, x - 2, 70, x + 2, 90, a.wood, 0.2f, 0.7f);
    // The torch's x doubles as the seed, so the two flames are drawn from different ones.
    Flames(c, a.fire, static_cast<float>(x), 70, 16, 7, static_cast<uint32_t>(x));
  }
  return c;
}

}  // namespace content::art
