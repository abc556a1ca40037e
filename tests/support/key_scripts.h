// Key scripts of the headless machine that the tests build: a key pressed again and again.
#pragma once

#include <string>

namespace testing_support {

// n "enter" keys, one a page of a text or one a message.
inline std::string Enters(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "enter ";
  return keys;
}

}  // namespace testing_support
