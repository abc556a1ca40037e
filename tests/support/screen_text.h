// Whether a text stands on the screen as the game draws it: in the text renderer's glyphs, or in
// the character cells of the display's own output.
#pragma once

#include <string_view>

#include "platform/display.h"
#include "platform/font.h"

namespace testing_support {

// For each character the 8 x 8 font glyph at 8 pixels a character, every pixel the font sets in
// the colour of its row (the colour less 3 for each row down). Pixels the font leaves unset are
// not looked at, so the check holds over any background.
inline bool ShowsText(const platform::Display& screen, std::string_view text, int x, int y,
                      int colour) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto rows = platform::Glyph(static_cast<unsigned char>(text[i]));
    const int cx = x + 8 * static_cast<int>(i);
    for (int j = 0; j < 8; ++j)
      for (int k = 1; k <= 7; ++k)
        if ((rows[j] >> (8 - k) & 1) && screen.Point(cx + k, y + j) != ((colour - 3 * j) & 0xFF))
          return false;
  }
  return true;
}

// Whether the text stands in the character cells from (row, column) on (both from 1) as the
// display's own character output draws it: every pixel of each 8 x 8 cell in the colour where the
// font sets it, else black.
inline bool ShowsCharacters(const platform::Display& screen, std::string_view text, int row,
                            int column, int colour) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto glyph = platform::Glyph(static_cast<unsigned char>(text[i]));
    const int left = 8 * (column - 1 + static_cast<int>(i)), top = 8 * (row - 1);
    for (int j = 0; j < 8; ++j)
      for (int k = 0; k < 8; ++k)
        if (screen.Point(left + k, top + j) != (glyph[j] >> (7 - k) & 1 ? colour : 0)) return false;
  }
  return true;
}

}  // namespace testing_support
