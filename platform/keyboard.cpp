/*
 * A first-in, first-out queue in which each repeat carries its held key, so that a release can
 * withdraw it while typed keys stay.
 */
#include "platform/keyboard.h"

namespace platform {

std::string Key::Text() const {
  if (code != 0) return std::string(1, static_cast<char>(code));
  // Built from a character list, since a C string would end at the zero and read as no key.
  return std::string{'\0', static_cast<char>(scan)};
}

bool KeyBuffer::Push(Key key) {
  if (keys_.size() >= kCapacity) return false;
  keys_.push_back({key, std::nullopt});
  return true;
}

bool KeyBuffer::PushRepeat(Key key, uint32_t heldKey) {
  if (!keys_.empty()) return false;
  keys_.push_back({key, heldKey});
  return true;
}

void KeyBuffer::DropRepeats(uint32_t heldKey) {
  std::erase_if(keys_, [heldKey](const Entry& entry) { return entry.repeatOf == heldKey; });
}

std::string KeyBuffer::Pop() {
  if (keys_.empty()) return {};
  Key key = keys_.front().key;
  keys_.pop_front();
  return key.Text();
}

}  // namespace platform
