// Our own 5 x 7 letters, for the big captions of the title and opening screens and for the names
// on the contact sheet. Lower-case letters are drawn as small capitals.
#pragma once

#include <array>
#include <string_view>

#include "content/art/canvas.h"

namespace content::art {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;

// Rows of the glyph of c, top first, bit 4 leftmost; a blank for a character the font lacks.
std::array<uint8_t, kGlyphHeight> FontGlyph(char c);
// The width in pixels of text at the given scale (one pixel of space between letters).
int TextWidth(std::string_view text, int scale);
// Marks the pixels of text in colour, each font pixel a scale x scale block.
void DrawPixelText(Canvas& c, int x, int y, std::string_view text, int scale, int16_t colour);

}  // namespace content::art
