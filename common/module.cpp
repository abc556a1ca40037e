/*
 * Cuts or pads text to a fixed width, and strips the padding again.
 */
#include "common/module.h"

namespace common {

std::string FixedWidth(std::string_view value, size_t width) {
  std::string field(value.substr(0, width));
  field.resize(width, ' ');
  return field;
}

// Leading blanks stay; an empty or all-blank field gives an empty string.
std::string Trimmed(std::string_view field) {
  size_t end = field.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view{} : field.substr(0, end + 1));
}

}  // namespace common
