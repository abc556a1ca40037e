// The PC's keyboard buffer as the game sees it: up to 15 keys, each one character code or an
// extended key (code 0 followed by a scan code). A full buffer drops new keys.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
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
  // A key really typed. Returns false when the buffer is full and the key is lost.
  bool Push(Key key);
  // A repeat of the held key heldKey (the backend's name for the physical key). It enters only
  // an empty buffer: the game then reads one repeat per pass, and a held key walks exactly as
  // long as it is held instead of filling the buffer with steps still to come after its release.
  bool PushRepeat(Key key, uint32_t heldKey);
  // The held key is up: its repeats still waiting are not keys the player meant.
  void DropRepeats(uint32_t heldKey);
  bool Empty() const { return keys_.empty(); }
  size_t Size() const { return keys_.size(); }
  // The next key's text, or "" when none waits.
  std::string Pop();

 private:
  struct Entry {
    Key key;
    std::optional<uint32_t> repeatOf;  // the held key it repeats; none for a key typed
  };
  std::deque<Entry> keys_;
};

}  // namespace platform
