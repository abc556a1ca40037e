// The 8 x 8 text renderer and the dialogue panel.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/module.h"

namespace common {

// Draws text with its first character cell's top-left corner at (x, y); glyph row j in colour
// - 3 x j; back 0 no box, 1..255 box colour, 256 box in colour 0; shadow non-zero: a black
// shadow 2 pixels right and down. Returns x advanced as the game writes it back to its caller.
int16_t DrawText(Module& m, std::string_view text, int16_t x, int16_t y, int16_t dx, int16_t dy,
                 int16_t colour, int16_t back, int16_t shadow);

// DrawText's repeated trailing arguments under a name: the step, the colour, the box and the
// shadow.
struct TextStyle {
  int16_t dx = 8, dy = 0, colour = 150, back = 0, shadow = 0;
};
// A message: colour 150 with a black shadow, as the dialogue panel shows it.
inline constexpr TextStyle kMessageText{8, 0, 150, 0, 1};
// A header in colour 29, no shadow.
inline constexpr TextStyle kHeaderText{8, 0, 29, 0, 0};
// A menu entry: the highlighted one in colour 30, the others in 190, both with a shadow.
inline constexpr TextStyle kChosenEntry{8, 0, 30, 0, 1};
inline constexpr TextStyle kOtherEntry{8, 0, 190, 0, 1};
inline constexpr TextStyle MenuEntry(bool chosen) {
  return chosen ? kChosenEntry : kOtherEntry;
}

inline int16_t DrawText(Module& m, std::string_view text, int16_t x, int16_t y,
                        const TextStyle& style) {
  return DrawText(m, text, x, y, style.dx, style.dy, style.colour, style.back, style.shadow);
}

struct TextPoint {
  int16_t x = 0, y = 0;
};
// DrawText's one-colour twin: every glyph row in colour; x and y both advance.
TextPoint DrawFlatText(Module& m, std::string_view text, int16_t x, int16_t y, int16_t dx,
                       int16_t dy, int16_t colour, int16_t back, int16_t shadow);

// The message panel, in the half of the screen the walker (whose figure's top is walkerY) is not
// in; sets PanelTop.
void DialoguePanel(Module& m, int16_t walkerY);

}  // namespace common
