// The six slots of the party's two grids and of the enemies' grid: two columns of three 31 x 31
// cells on a 30-pixel step, slot 1 at the top left and slot 2 beside it; and the step of the
// cursor that every chooser moves over them.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/keys.h"

namespace common {

constexpr int16_t SlotColumn(int slot) {
  return static_cast<int16_t>((slot - 1) % 2);
}
constexpr int16_t SlotRow(int slot) {
  return static_cast<int16_t>((slot - 1) / 2);
}
// The top-left corner of a slot's cell: every grid's top row is at y = 10, its first column at
// gridLeft (the party's left grid 10, the enemies' 70, the party's right grid 190).
constexpr int16_t SlotX(int slot, int gridLeft) {
  return static_cast<int16_t>(gridLeft + 30 * SlotColumn(slot));
}
constexpr int16_t SlotY(int slot) {
  return static_cast<int16_t>(10 + 30 * SlotRow(slot));
}

// The slot after a key: Right and Left run through the slots in order and wrap from 6 to 1 and
// back; Up and Down stay in the column and wrap in it. Any other key leaves the slot.
inline int16_t SlotAfter(int16_t slot, std::string_view key) {
  int shift = 0;
  if (key == kUpKey) shift = -2;
  if (key == kDownKey) shift = 2;
  if (key == kLeftKey) shift = -1;
  if (key == kRightKey) shift = 1;
  return static_cast<int16_t>(((slot - 1 + shift) % 6 + 6) % 6 + 1);
}

}  // namespace common
