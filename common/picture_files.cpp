#include <algorithm>
#include <cstring>
#include <string>

#include "common/pictures.h"
#include "platform/runtime_error.h"

namespace common {

namespace {

// A MemoryImage: marker byte, 16-bit segment, 16-bit offset, 16-bit length n, then n bytes.
constexpr size_t kHeaderBytes = 7;

struct MemoryImage {
  std::string bytes;
  size_t length = 0;  // what the header promises
  // The content bytes the file really holds (a short file gives fewer than promised).
  std::string_view Content() const {
    return std::string_view(bytes).substr(kHeaderBytes,
                                          std::min(length, bytes.size() - kHeaderBytes));
  }
};

MemoryImage ReadMemoryImage(Module& m, std::string_view file, size_t room) {
  MemoryImage image{m.machine.Files().Read(file)};
  if (image.bytes.size() < kHeaderBytes) throw platform::RuntimeError("Input past end of file");
  // Neither the marker nor the segment and offset are looked at: every picture goes where its
  // loader puts it.
  image.length = static_cast<uint8_t>(image.bytes[5]) | static_cast<uint8_t>(image.bytes[6]) << 8;
  // The old loader wrote past the end of a buffer too small for the picture.
  if (image.length > room) throw platform::RuntimeError("Illegal function call");
  return image;
}

}  // namespace

void LoadScreenPicture(Module& m, std::string_view file) {
  const MemoryImage image = ReadMemoryImage(m, file, platform::kScreenBytes);
  const std::string_view content = image.Content();
  m.machine.Screen().LoadScreen({reinterpret_cast<const uint8_t*>(content.data()), content.size()});
}

void LoadPicture(Module& m, std::string_view file, PictureBuffer& buffer) {
  const MemoryImage image = ReadMemoryImage(m, file, buffer.Capacity());
  const std::string_view content = image.Content();
  std::memcpy(buffer.Storage().data(), content.data(), content.size());
  buffer.SetLoaded(content.size());
}

void DrawPicture(Module& m, int x, int y, const PictureBuffer& buffer, platform::BlockOp op) {
  m.machine.Screen().DrawBlock(x, y, buffer.Block(), op);
}

void CapturePicture(Module& m, int x1, int y1, int x2, int y2, PictureBuffer& buffer) {
  buffer.SetLoaded(m.machine.Screen().Capture(x1, y1, x2, y2, buffer.Storage()));
}

}  // namespace common
