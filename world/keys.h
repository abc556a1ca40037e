// Keys as the walker and the questions compare them: the poll's text with a..z upper-cased, so an
// extended key whose scan code is a lower-case letter acts as the capital (Alt+F1, 0 + "h", is Up).
#pragma once

#include <string>
#include <string_view>

namespace world {

inline const std::string kKeyUp{'\0', 'H'}, kKeyDown{'\0', 'P'}, kKeyLeft{'\0', 'K'},
    kKeyRight{'\0', 'M'};
constexpr std::string_view kKeyEnter = "\r", kKeySpace = " ";

inline std::string UpperCased(std::string key) {
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return key;
}

}  // namespace world
