// What the menus share: the step of every menu that wraps around at both ends, the poll that
// moves it, and the drawing of a menu whose entries stand in a table of their own.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/keys.h"
#include "common/module.h"
#include "common/text.h"

namespace common {

// Down adds 1 and Up adds n - 1 to the highlighted index, modulo the number n of entries; any
// other key leaves it.
inline int16_t MenuStep(int16_t choice, int16_t entries, std::string_view key) {
  if (key == kDownKey) return static_cast<int16_t>((choice + 1) % entries);
  if (key == kUpKey) return static_cast<int16_t>((choice + entries - 1) % entries);
  return choice;
}

// The poll of every menu: each pass reads a key or none, steps the highlighted index and draws
// the entries again, key or none, until Enter. `choice` is then the chosen entry.
template <typename Draw>
void PollMenu(Module& m, int16_t& choice, int16_t entries, Draw&& draw) {
  std::string key;
  do {
    key = ReadUpperKey(m.machine);
    choice = MenuStep(choice, entries, key);
    draw();
  } while (key != kEnterKey);
}

// An entry of a menu table: its text and where it is drawn.
struct MenuItem {
  std::string_view text;
  int16_t x, y;
};
// The poll of a menu whose entries stand in a table: every entry is drawn on every pass, over what
// is on screen, the highlighted one as chosen.
inline void PollMenu(Module& m, int16_t& choice, std::span<const MenuItem> items) {
  PollMenu(m, choice, static_cast<int16_t>(items.size()), [&] {
    for (size_t e = 0; e < items.size(); ++e)
      DrawText(m, items[e].text, items[e].x, items[e].y,
               MenuEntry(static_cast<int16_t>(e) == choice));
  });
}

}  // namespace common
