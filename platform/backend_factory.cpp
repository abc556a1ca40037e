/*
 * Chooses the backend from environment variables: text settings are read, checked and packed into
 * the options of the scripted backend, which takes them over. A window needs none of them, so a
 * malformed clock goes unnoticed there.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"

namespace platform {

namespace {

std::string Environment(const char* name, const char* otherwise = "") {
  // Only an unset variable takes the default; ZORV_CLOCK set to nothing stays empty and makes
  // ParseClock throw.
  const char* value = std::getenv(name);
  return value ? value : otherwise;
}

// "HH:MM:SS" as seconds since midnight.
double ParseClock(const std::string& text) {
  int h = 0, m = 0, s = 0, length = 0;
  // The %n count must equal the text's size, which rejects trailing characters: "12:30:00x" gives
  // 8 against 9. "1:2:3" passes as 3723 seconds.
  if (std::sscanf(text.c_str(), "%2d:%2d:%2d%n", &h, &m, &s, &length) != 3 ||
      static_cast<size_t>(length) != text.size() || h < 0 || h > 23 || m < 0 || m > 59 || s < 0 ||
      s > 59)
    throw std::invalid_argument("ZORV_CLOCK must be HH:MM:SS, not " + text);
  return h * 3600.0 + m * 60.0 + s;
}

}  // namespace

std::unique_ptr<Backend> MakeBackendFromEnvironment() {
  if (Environment("ZORV_VIDEO") != "headless") return std::make_unique<SdlBackend>();
  HeadlessOptions options;
  if (std::string keys = Environment("ZORV_KEYS"); !keys.empty()) {
    std::ifstream in(keys, std::ios::binary);
    if (!in) throw std::invalid_argument("cannot read the key script " + keys);
    options.keyScript.assign(std::istreambuf_iterator<char>(in), {});
  }
  options.startClock = ParseClock(Environment("ZORV_CLOCK", "12:00:00"));
  options.snapshots = Environment("ZORV_SNAPSHOTS", ".");
  return std::make_unique<HeadlessBackend>(std::move(options));
}

}  // namespace platform
