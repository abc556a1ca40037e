// The PC's 8 x 8 character bitmaps of codes 0..127: 8 bytes a code, top row first, bit 7 leftmost.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace platform {

extern const std::array<uint8_t, 1024> kRomFont;

// Codes 128..255 lie outside the table and give a blank glyph.
inline std::array<uint8_t, 8> Glyph(unsigned char code) {
  std::array<uint8_t, 8> rows{};
  if (code < 128)
    for (int j = 0; j < 8; ++j) rows[j] = kRomFont[code * 8 + j];
  return rows;
}

}  // namespace platform
