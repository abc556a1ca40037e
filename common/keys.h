// Keys as the game compares them: the poll's text with a..z upper-cased, so an extended key whose
// scan code is a lower-case letter acts as the capital one (Alt+F1, 0 + "h", is Up; Alt+F9,
// 0 + "p", is Down).
#pragma once

#include <string>
#include <string_view>

#include "platform/machine.h"

namespace common {

inline constexpr std::string_view kEnterKey{"\r", 1};
inline constexpr std::string_view kSpaceKey{" ", 1};
inline constexpr std::string_view kUpKey{"\0H", 2};     // scan code 72
inline constexpr std::string_view kDownKey{"\0P", 2};   // 80
inline constexpr std::string_view kLeftKey{"\0K", 2};   // 75
inline constexpr std::string_view kRightKey{"\0M", 2};  // 77

inline std::string UpperCased(std::string key) {
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return key;
}

// Polls the keyboard without waiting: "" when no key waits, else the key upper-cased.
inline std::string ReadUpperKey(platform::Machine& machine) {
  return UpperCased(machine.PollKey());
}

}  // namespace common
