/*
 * Turns canvases and palettes into the bytes of picture files and writes such bytes to disk.
 * Sprites and masks share one builder, which puts a header and a size before the pixels; full
 * screens have the header alone. Everything is gathered in memory, and WriteBytes is a separate
 * last step.
 */
#include "content/art/image_files.h"

#include <fstream>
#include <stdexcept>

namespace content::art {

namespace {

// Low byte first, and bits above the sixteenth are dropped: 965 (3C5h) becomes C5h, 03h.
void PutWord(Bytes& bytes, unsigned value) {
  bytes.push_back(static_cast<uint8_t>(value & 0xFF));
  bytes.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

// The picture buffers were saved from the program's data segment; the loaders ignore where.
constexpr unsigned kBufferSegment = 0x1F4A;

Bytes Header(unsigned segment, unsigned offset, size_t length) {
  Bytes bytes{0xFD};
  PutWord(bytes, segment);
  PutWord(bytes, offset);
  PutWord(bytes, static_cast<unsigned>(length));
  return bytes;
}

Bytes Block(const Canvas& picture, bool mask) {
  // The 4 covers the width and height words, so a 31 x 31 picture gives 4 + 961 = 965; the seven
  // header bytes are not counted.
  size_t length = 4 + static_cast<size_t>(picture.Width() * picture.Height());
  Bytes bytes = Header(kBufferSegment, 0, length);
  PutWord(bytes, static_cast<unsigned>(picture.Width() * 8));
  PutWord(bytes, static_cast<unsigned>(picture.Height()));
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      // A pixel painted in colour 0 and a clear one give the same sprite byte; the mask keeps them
      // apart.
      bool opaque = picture.Opaque(x, y);
      if (mask)
        bytes.push_back(opaque ? 0 : 255);
      else
        bytes.push_back(opaque ? static_cast<uint8_t>(picture.At(x, y)) : 0);
    }
  return bytes;
}

}  // namespace

Bytes SpriteBlockFile(const Canvas& picture) {
  return Block(picture, false);
}

Bytes MaskFile(const Canvas& picture) {
  return Block(picture, true);
}

Bytes ScreenPictureFile(const Canvas& screen) {
  if (screen.Width() != kScreenWidth || screen.Height() != kScreenHeight)
    throw std::logic_error("a screen picture is 320 x 200");
  Bytes bytes = Header(0xA000, 0, 64000);
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      bytes.push_back(static_cast<uint8_t>(screen.Opaque(x, y) ? screen.At(x, y) : 0));
  return bytes;
}

Bytes PalettePictureFile(const Canvas& screen, const PaletteData& palette) {
  // The header still says 64000, so the palette lies past the length it counts.
  Bytes bytes = ScreenPictureFile(screen);
  Bytes colours = PaletteFile(palette);
  bytes.insert(bytes.end(), colours.begin(), colours.end());
  return bytes;
}

Bytes PaletteFile(const PaletteData& palette) {
  Bytes bytes;
  for (const Rgb& c : palette) {
    bytes.push_back(c.r);
    bytes.push_back(c.g);
    bytes.push_back(c.b);
  }
  return bytes;
}

void WriteBytes(const std::filesystem::path& file, const Bytes& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace content::art
