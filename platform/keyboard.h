// The PC's keyboard buffer as the game sees it: up to 15 keys, each one character code or an
// extended key (code 0 followed by a scan code). A full buffer drops new keys.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace platform {

// Scan codes of the extended keys the game knows.
namespace scan {
constexpr uint8_t kUp = 72, kDown = 80, kLeft = 75, kRight = 77;
constexpr uint8_t kF1 = 59;      // F1..F10 are 59..68
constexpr uint8_t kAltF1 = 104;  // Alt+F1..Alt+F10 are 104..113
}  // namespace scan

struct Key {
  uint8_t code = 0;  // the character code; 0 for an extended key
  uint8_t scan = 0;  // the scan code of an extended key
  // The key as the game's poll returns it: one character, or "\0" and the scan code.
  std::string Text() const;
  static constexpr Key Char(uint8_t code) { return Key{code, 0}; }
  static constexpr Key Extended(uint8_t scanCode) { return Key{0, scanCode}; }
};

class KeyBuffer {
 public:
  static constexpr size_t kCapacity = 15;
  // Returns false when the buffer is full and the key is lost.
  bool Push(Key key);
  bool Empty() const { return keys_.empty(); }
  size_t Size() const { return keys_.size(); }
  // The next key's text, or "" when none waits.
  std::string Pop();

 private:
  std::deque<Key> keys_;
};

}  // namespace platform
