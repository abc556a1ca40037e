// What the fuzz targets share: a machine with no screen or keys behind it, a file read in small
// steps, the input taken apart, and the one way a target reports a broken promise. Each input
// gets a game folder of its own (testing_support::TempGameFolder).
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "platform/backend.h"
#include "platform/file_reader.h"

namespace fuzz {

// A broken promise is a crash for libFuzzer, which keeps the input that shows it.
[[noreturn]] inline void Broken(const char* what) {
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

// The content as an open file read in steps of at most `step` bytes, so that a reader meets
// every way its bytes can be cut.
inline platform::FileReader InSteps(std::string_view content, size_t step) {
  const int fd = ::memfd_create("fuzz", MFD_CLOEXEC);
  if (fd < 0 ||
      ::write(fd, content.data(), content.size()) != static_cast<ssize_t>(content.size()) ||
      ::lseek(fd, 0, SEEK_SET) != 0)
    Broken("no memory file");
  return platform::FileReader(platform::FileDescriptor(fd), step);
}

// A machine that shows nothing and has no keys: the readers need only its screen and files.
class NoBackend : public platform::Backend {
 public:
  double Now() override { return 12 * 3600.0; }
  void WaitForFrame(platform::MachineState&) override {}
  bool InRetrace() override { return true; }
  void Wait(double, platform::MachineState&) override {}
  void ShowFrame(platform::MachineState&) override {}
  void PollKeys(platform::MachineState&, bool) override {}
};

// Takes bytes off the front of the input for the choices a target makes.
class Choices {
 public:
  Choices(const uint8_t* data, size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}
  uint8_t Byte() {
    if (rest_.empty()) return 0;
    const uint8_t b = static_cast<uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return b;
  }
  int16_t Int16() { return static_cast<int16_t>(Byte() | Byte() << 8); }
  int32_t Int32() {
    const uint32_t low = static_cast<uint16_t>(Int16()), high = static_cast<uint16_t>(Int16());
    return static_cast<int32_t>(low | high << 16);
  }
  // Up to the next `separator` byte (or the end); the separator is taken too.
  std::string_view Part(char separator) {
    const size_t end = rest_.find(separator);
    std::string_view part = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    return part;
  }
  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
};

}  // namespace fuzz
