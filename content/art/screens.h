// The whole-screen pictures: the two opening pictures with their own palettes, the title screen,
// the treasure scene of a won battle.
#pragma once

#include "content/art/canvas.h"
#include "content/art/palette.h"

namespace content::art {

struct PaletteScreen {
  Canvas screen;
  PaletteData palette;
};

PaletteScreen LogoScreen(const GamePalette& game);
PaletteScreen PresentsScreen(const GamePalette& game);
// The game's name large above a castle at night; the menu area at (18, 150..187) stays dark.
Canvas TitleScreen(const ArtRamps& a);
// A treasure vault; the reward lines at (100, 25..63) are written on a dark plaque.
Canvas TreasureScreen(const ArtRamps& a);

// Big letters with a gradient from the ramp, a dark rim and a drop shadow.
void BigText(Canvas& c, int x, int y, const char* text, int scale, const Ramp& ramp, int16_t rim,
             int16_t shadow);

}  // namespace content::art
