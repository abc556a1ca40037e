#include "common/text.h"

#include "common/numeric.h"
#include "platform/font.h"

namespace common {

namespace {

// One glyph row as a patterned line over the 8-pixel cell: bit 7 of the row lands on px + 1 and
// bit 1 on px + 7; px itself and bit 0 are never drawn.
void DrawGlyphRow(platform::Display& screen, int px, int py, uint8_t bits, int colour) {
  screen.PatternedLine(px, px + 7, py, colour & 0xFF, static_cast<uint16_t>(bits << 7));
}

// The renderer of both forms; flat: every row in the one colour, and y advances with x.
TextPoint Render(Module& m, std::string_view text, TextPoint at, int16_t dx, int16_t dy,
                 int16_t colour, int16_t back, int16_t shadow, bool flat) {
  platform::Display& screen = m.machine.Screen();
  int16_t sx = dx, sy = dy;
  for (size_t i = 0; i < text.size(); ++i) {
    if (back != 0) {
      // The last box is a bare 8 x 8 cell: the step is what joins a box to the next one.
      if (i + 1 == text.size()) sx = 0, sy = 0;
      screen.FilledBox(at.x, at.y, at.x + sx + 7, at.y + sy + 7, back & 0xFF);
    }
    // Data files may hold codes above 127; they give a blank glyph, never a negative index.
    const auto glyph = platform::Glyph(static_cast<unsigned char>(text[i]));
    for (int j = 0; j < 8; ++j) {
      // The shadow of row j lies under row j + 2, which comes later: glyphs show over shadows.
      if (shadow != 0) DrawGlyphRow(screen, at.x + 2, at.y + j + 2, glyph[j], 0);
      DrawGlyphRow(screen, at.x, at.y + j, glyph[j], flat ? colour : colour - 3 * j);
    }
    at.x = Wrap16(at.x + sx);
    if (flat) at.y = Wrap16(at.y + sy);
  }
  return at;
}

}  // namespace

int16_t DrawText(Module& m, std::string_view text, int16_t x, int16_t y, int16_t dx, int16_t dy,
                 int16_t colour, int16_t back, int16_t shadow) {
  return Render(m, text, {x, y}, dx, dy, colour, back, shadow, false).x;
}

TextPoint DrawFlatText(Module& m, std::string_view text, int16_t x, int16_t y, int16_t dx,
                       int16_t dy, int16_t colour, int16_t back, int16_t shadow) {
  return Render(m, text, {x, y}, dx, dy, colour, back, shadow, true);
}

}  // namespace common
