// The keys the start program's menus answer to. Keys are compared after upper-casing the whole key,
// so an extended key whose scan code is a lower-case letter acts as the capital one: Alt+F9
// (0, 'p') moves down like the cursor key (0, 'P').
#pragma once

#include <string>
#include <string_view>

#include "title/title.h"

namespace title {

inline constexpr std::string_view kEnterKey{"\r", 1};
inline constexpr std::string_view kUpKey{"\0H", 2};     // scan code 72
inline constexpr std::string_view kDownKey{"\0P", 2};   // 80
inline constexpr std::string_view kLeftKey{"\0K", 2};   // 75
inline constexpr std::string_view kRightKey{"\0M", 2};  // 77

// Polls the keyboard without waiting: "" when no key waits, else the key upper-cased.
inline std::string ReadMenuKey(Title& t) {
  std::string key = t.machine.PollKey();
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return key;
}

}  // namespace title
