#include "platform/keyboard.h"

namespace platform {

std::string Key::Text() const {
  if (code != 0) return std::string(1, static_cast<char>(code));
  return std::string{'\0', static_cast<char>(scan)};
}

bool KeyBuffer::Push(Key key) {
  if (keys_.size() >= kCapacity) return false;
  keys_.push_back(key);
  return true;
}

std::string KeyBuffer::Pop() {
  if (keys_.empty()) return {};
  Key key = keys_.front();
  keys_.pop_front();
  return key.Text();
}

}  // namespace platform
