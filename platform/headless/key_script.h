// The key script of a headless run: the keys a player would type, with pauses and snapshots.
//   up down left right enter space esc backspace   f1..f10   alt-f1..alt-f10
//   chr:N (character code N)   ext:N (0, then scan code N)   text:WORD (its characters)
//   wait:MS (the next key comes MS ms of virtual time after the key before; waits add up)
//   snap:NAME (NAME.png of the screen when the game next asks for a key)
//   # to the end of the line is a comment
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/keyboard.h"

namespace platform {

struct ScriptStep {
  enum class Kind { Key, Wait, Snap } kind = Kind::Key;
  Key key;
  double milliseconds = 0;
  std::string name;
};

// Throws std::invalid_argument naming the first token it does not know.
std::deque<ScriptStep> ParseKeyScript(std::string_view text);

}  // namespace platform
