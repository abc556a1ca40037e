// The picture files the programs read, built in code for a fixture folder: a MemoryImage around
// any bytes, a SpriteBlock of any size, and the 31 x 31 figures and masks most fixtures need.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace testing_support {

// A MemoryImage file holding the content: marker, segment, offset, 16-bit length, the bytes.
inline std::string MemoryImage(std::string_view content, uint16_t segment = 0x9000,
                               uint16_t offset = 0, uint8_t marker = 0xFD) {
  const size_t length = content.size();
  std::string image{static_cast<char>(marker),
                    static_cast<char>(segment & 0xFF),
                    static_cast<char>(segment >> 8),
                    static_cast<char>(offset & 0xFF),
                    static_cast<char>(offset >> 8),
                    static_cast<char>(length & 0xFF),
                    static_cast<char>((length >> 8) & 0xFF)};
  return image.append(content);
}

// A full-screen picture: a MemoryImage of the 64000 screen bytes, all of one colour.
inline std::string ScreenPicture(uint8_t colour) {
  return MemoryImage(std::string(64000, static_cast<char>(colour)), 0xA000);
}

// A SpriteBlock of width x height pixels, each the colour the function gives.
inline std::string SpriteBlock(int width, int height,
                               const std::function<uint8_t(int x, int y)>& pixel) {
  const int widthBits = width * 8;
  std::string block{static_cast<char>(widthBits & 0xFF), static_cast<char>(widthBits >> 8),
                    static_cast<char>(height & 0xFF), static_cast<char>(height >> 8)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) block += static_cast<char>(pixel(x, y));
  return block;
}

// A 31 x 31 figure file: `inside` in the square inset..30 - inset, `outside` round it.
inline std::string SquareFigure(uint8_t inside, uint8_t outside, int inset) {
  return MemoryImage(SpriteBlock(31, 31, [&](int x, int y) {
    return x >= inset && x <= 30 - inset && y >= inset && y <= 30 - inset ? inside : outside;
  }));
}
// A figure of one colour in its square, clear round it, and the mask that lets it show.
inline std::string FigurePicture(uint8_t colour, int inset = 5) {
  return SquareFigure(colour, 0, inset);
}
inline std::string FigureMask(int inset = 5) {
  return SquareFigure(0, 255, inset);
}

// A 31 x 31 tile of one colour all over.
inline std::string TilePicture(uint8_t colour) {
  return SquareFigure(colour, colour, 0);
}

}  // namespace testing_support
