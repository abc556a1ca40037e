#include "platform/runtime_error.h"

#include <cstdio>
#include <string_view>

namespace platform {

ErrorSite ErrorSite::From(const SourceLine& where) {
  std::string_view file = where.file;
  if (auto slash = file.find_last_of('/'); slash != std::string_view::npos)
    file.remove_prefix(slash + 1);
  // FNV-1a over the file's own name, so the code does not depend on where the tree was built.
  uint32_t hash = 2166136261u;
  for (char c : file) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return ErrorSite{static_cast<uint16_t>(hash ^ (hash >> 16)), static_cast<uint16_t>(where.line)};
}

std::string ErrorSite::Text() const {
  char text[16];
  std::snprintf(text, sizeof text, "%04X:%04X", segment, offset);
  return text;
}

}  // namespace platform
