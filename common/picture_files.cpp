#include <algorithm>
#include <cstring>
#include <string>

#include "common/pictures.h"
#include "platform/runtime_error.h"

namespace common {

namespace {

// A MemoryImage: marker byte, 16-bit segment, 16-bit offset, 16-bit length n, then n bytes.
constexpr size_t kHeaderBytes = 7;

// The content bytes of the picture file: only the header and the bytes it names are read, so
// whatever follows them in the file is never looked at. A short file gives fewer than promised.
std::string ReadMemoryImage(Module& m, std::string_view file, size_t room) {
  platform::FileReader in = m.machine.Files().Open(file);
  char header[kHeaderBytes];
  if (in.ReadUpTo(header, kHeaderBytes) < kHeaderBytes)
    throw platform::RuntimeError("Input past end of file");
  // Neither the marker nor the segment and offset are looked at: every picture goes where its
  // loader puts it.
  const size_t length = static_cast<uint8_t>(header[5]) | static_cast<uint8_t>(header[6]) << 8;
  // The old loader wrote past the end of a buffer too small for the picture.
  if (length > room) throw platform::RuntimeError("Illegal function call");
  std::string content(length, '\0');
  content.resize(in.ReadUpTo(content.data(), length));
  return content;
}

}  // namespace

void LoadScreenPicture(Module& m, std::string_view file) {
  const std::string content = ReadMemoryImage(m, file, platform::kScreenBytes);
  m.machine.Screen().LoadScreen({reinterpret_cast<const uint8_t*>(content.data()), content.size()});
}

void LoadPicture(Module& m, std::string_view file, PictureBuffer& buffer) {
  const std::string content = ReadMemoryImage(m, file, buffer.Capacity());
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
