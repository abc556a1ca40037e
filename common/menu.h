// The step of every menu that wraps around at both ends: Down adds 1 and Up adds n - 1 to the
// highlighted index, modulo the number n of entries; any other key leaves it.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/keys.h"

namespace common {

inline int16_t MenuStep(int16_t choice, int16_t entries, std::string_view key) {
  if (key == kDownKey) return static_cast<int16_t>((choice + 1) % entries);
  if (key == kUpKey) return static_cast<int16_t>((choice + entries - 1) % entries);
  return choice;
}

}  // namespace common
