/*
 * Draws into an in-memory frame buffer of one byte per pixel, kept row by row, so pixel (x, y)
 * lies at y * 320 + x. Lines and printed numbers go through Pset, which clips each pixel; filled
 * boxes, flood fills and blocks write the buffer directly and so settle their bounds first.
 * Changes raise the version counter, by which a backend sees that the picture is new. Capture
 * produces the block format that DrawBlock reads back.
 */
#include "platform/display.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/runtime_error.h"

namespace platform {

namespace {

bool OnScreen(int x, int y) {
  return x >= 0 && y >= 0 && x < kScreenWidth && y < kScreenHeight;
}

// With And, a block byte of 255 keeps the screen pixel and 0 blackens it; with Or, 0 keeps it. Xor
// with the same block twice restores the screen.
uint8_t Apply(uint8_t screen, uint8_t block, BlockOp op) {
  switch (op) {
    case BlockOp::Copy:
      return block;
    case BlockOp::And:
      return screen & block;
    case BlockOp::Or:
      return screen | block;
    case BlockOp::Xor:
      return screen ^ block;
  }
  return block;
}

}  // namespace

std::array<PaletteEntry, 256> DefaultPalette() {
  std::array<PaletteEntry, 256> palette{};
  static constexpr uint8_t kEga[16][3] = {{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
                                          {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
                                          {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
                                          {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
  static constexpr uint8_t kGrey[16] = {0,  5,  8,  11, 14, 17, 20, 24,
                                        28, 32, 36, 40, 45, 50, 56, 63};
  for (int i = 0; i < 16; ++i) palette[i] = {kEga[i][0], kEga[i][1], kEga[i][2]};
  for (int i = 0; i < 16; ++i) palette[16 + i] = {kGrey[i], kGrey[i], kGrey[i]};
  // Nine colour wheels of 24 hues: three brightnesses, each at three saturations.
  static constexpr int kHigh[3] = {63, 28, 16};
  int index = 32;
  for (int high : kHigh) {
    for (int saturation = 0; saturation < 3; ++saturation) {
      // The lower the floor, the stronger the colour: for high 63 the three floors are 0, 30 and
      // 44, as integer division drops the fraction.
      int low = high * (saturation == 0 ? 0 : saturation == 1 ? 49 : 71) / 100;
      // Quarter steps from low to high: 0, 15, 31, 47, 63 for low 0 and high 63.
      auto level = [&](int k) { return static_cast<uint8_t>(low + (high - low) * k / 4); };
      // Blue to magenta to red to yellow to green to cyan and back towards blue.
      for (int step = 0; step < 24; ++step) {
        // Each phase moves one component while the other two rest at an end. Step 5 is phase 1
        // with k 1, so at full brightness and low 0 it gives red 63, green 0, blue 47.
        int phase = step / 4, k = step % 4;
        uint8_t r = 0, g = 0, b = 0;
        switch (phase) {
          case 0:
            r = level(k), g = level(0), b = level(4);
            break;
          case 1:
            r = level(4), g = level(0), b = level(4 - k);
            break;
          case 2:
            r = level(4), g = level(k), b = level(0);
            break;
          case 3:
            r = level(4 - k), g = level(4), b = level(0);
            break;
          case 4:
            r = level(0), g = level(4), b = level(k);
            break;
          default:
            r = level(0), g = level(4 - k), b = level(4);
            break;
        }
        palette[index++] = {r, g, b};
      }
    }
  }
  return palette;  // the last eight entries stay black
}

Display::Display() {
  Reset();
}

void Display::Reset() {
  pixels_.fill(0);
  palette_ = DefaultPalette();
  ++version_;
}

void Display::Clear(uint8_t colour) {
  pixels_.fill(colour);
  ++version_;
}

// Out-of-range values wrap instead of being clamped: index 256 names entry 0, and a component of
// 64 becomes 0.
void Display::SetPaletteEntry(int index, int red, int green, int blue) {
  // The DAC keeps six bits of each component.
  palette_[index & 0xFF] = {static_cast<uint8_t>(red & 63), static_cast<uint8_t>(green & 63),
                            static_cast<uint8_t>(blue & 63)};
  ++version_;
}

void Display::Pset(int x, int y, int colour) {
  if (!OnScreen(x, y)) return;
  pixels_[y * kScreenWidth + x] = static_cast<uint8_t>(colour & 0xFF);
  ++version_;
}

uint8_t Display::Point(int x, int y) const {
  return OnScreen(x, y) ? pixels_[y * kScreenWidth + x] : 0;
}

void Display::Line(int x1, int y1, int x2, int y2, int colour) {
  // Bresenham; pixels off the screen are clipped one by one.
  int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  // dy is held negative, so one error term serves all directions. From (0,0) to (3,1) it starts at
  // 3 - 1 = 2, and the pixels are (0,0), (1,0), (2,1), (3,1).
  int error = dx + dy;
  for (;;) {
    Pset(x1, y1, colour);
    if (x1 == x2 && y1 == y2) break;
    // Both tests must use this value from before either step; that lets x and y move together on a
    // diagonal.
    int twice = 2 * error;
    if (twice >= dy) error += dy, x1 += sx;
    if (twice <= dx) error += dx, y1 += sy;
  }
}

void Display::PatternedLine(int x1, int x2, int y, int colour, uint16_t pattern) {
  if (x1 > x2) std::swap(x1, x2);
  int bit = 15;
  for (int x = x1; x <= x2; ++x) {
    if (pattern & (1u << bit)) Pset(x, y, colour);
    // Adding 15 modulo 16 steps one bit down and wraps from 0 to 15, so the pattern repeats every
    // 16 pixels. Clipped pixels use up bits too: from x1 = -4, screen column 0 is governed by bit
    // 11.
    bit = (bit + 15) % 16;
  }
}

void Display::Box(int x1, int y1, int x2, int y2, int colour) {
  Line(x1, y1, x2, y1, colour);
  Line(x1, y2, x2, y2, colour);
  Line(x1, y1, x1, y2, colour);
  Line(x2, y1, x2, y2, colour);
}

void Display::FilledBox(int x1, int y1, int x2, int y2, int colour) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // Clipping comes after the corners are ordered and keeps the direct writes inside the buffer. A
  // box wholly off the screen ends up reversed, such as x 330 to 319, and its loops draw nothing.
  x1 = std::max(x1, 0), y1 = std::max(y1, 0);
  x2 = std::min(x2, kScreenWidth - 1), y2 = std::min(y2, kScreenHeight - 1);
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) pixels_[y * kScreenWidth + x] = static_cast<uint8_t>(colour);
  ++version_;
}

void Display::FloodFill(int x, int y, int colour, int border) {
  if (!OnScreen(x, y)) return;
  const uint8_t edge = static_cast<uint8_t>(border & 0xFF);
  // A scanline fill with an explicit stack and a visited map: a whole-screen fill must neither
  // exhaust the call stack nor stop at pixels that already hold the fill colour.
  std::vector<uint8_t> seen(kScreenBytes, 0);
  std::vector<std::pair<int, int>> pending{{x, y}};
  auto open = [&](int px, int py) {
    return OnScreen(px, py) && !seen[py * kScreenWidth + px] &&
           pixels_[py * kScreenWidth + px] != edge;
  };
  while (!pending.empty()) {
    auto [px, py] = pending.back();
    pending.pop_back();
    // A pixel can be pushed several times before it is filled, so it is tested again here. This
    // also ends the fill at once when the start pixel has the border colour.
    if (!open(px, py)) continue;
    int left = px, right = px;
    while (open(left - 1, py)) --left;
    while (open(right + 1, py)) ++right;
    for (int i = left; i <= right; ++i) {
      seen[py * kScreenWidth + i] = 1;
      pixels_[py * kScreenWidth + i] = static_cast<uint8_t>(colour & 0xFF);
    }
    // Every open neighbour above and below the run is pushed; the first one popped fills its whole
    // run, and the others of that run are then dropped.
    for (int i = left; i <= right; ++i) {
      if (open(i, py - 1)) pending.emplace_back(i, py - 1);
      if (open(i, py + 1)) pending.emplace_back(i, py + 1);
    }
  }
  ++version_;
}

size_t Display::Capture(int x1, int y1, int x2, int y2, std::span<uint8_t> buffer) const {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // With the corners ordered, two corners on the screen put the whole rectangle on it. Both checks
  // come before the first write, so a failure leaves the buffer untouched.
  if (!OnScreen(x1, y1) || !OnScreen(x2, y2)) throw RuntimeError("Illegal function call");
  const int width = x2 - x1 + 1, height = y2 - y1 + 1;
  const size_t size = 4 + static_cast<size_t>(width) * height;
  if (size > buffer.size()) throw RuntimeError("Illegal function call");
  // The header words are stored low byte first. A width of 320 pixels is 2560 bits, stored as 0
  // and 10.
  const int widthBits = width * 8;
  buffer[0] = static_cast<uint8_t>(widthBits & 0xFF);
  buffer[1] = static_cast<uint8_t>(widthBits >> 8);
  buffer[2] = static_cast<uint8_t>(height & 0xFF);
  buffer[3] = static_cast<uint8_t>(height >> 8);
  size_t at = 4;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) buffer[at++] = pixels_[y * kScreenWidth + x];
  return size;
}

void Display::DrawBlock(int x, int y, std::span<const uint8_t> block, BlockOp op) {
  if (block.size() < 4) throw RuntimeError("Illegal function call");
  const int width = (block[0] | block[1] << 8) / 8;
  const int height = block[2] | block[3] << 8;
  // An empty block returns before the position is checked, so it raises no error even off the
  // screen.
  if (width <= 0 || height <= 0) return;
  // Position and length are checked before any pixel changes, so a failing block is never half
  // drawn. Bytes beyond the last row are ignored.
  if (!OnScreen(x, y) || !OnScreen(x + width - 1, y + height - 1) ||
      4 + static_cast<size_t>(width) * height > block.size())
    throw RuntimeError("Illegal function call");
  size_t at = 4;
  for (int row = 0; row < height; ++row) {
    uint8_t* line = &pixels_[(y + row) * kScreenWidth + x];
    for (int column = 0; column < width; ++column)
      line[column] = Apply(line[column], block[at++], op);
  }
  ++version_;
}

void Display::LoadScreen(std::span<const uint8_t> pixels) {
  // Fewer than 64000 bytes leave the remaining pixels as they were.
  std::copy_n(pixels.begin(), std::min<size_t>(pixels.size(), kScreenBytes), pixels_.begin());
  ++version_;
}

void Display::PrintNumber(int row, int column, int32_t value, int colour) {
  // 42 becomes " 42 " and -7 becomes "-7 ".
  const std::string text = (value >= 0 ? " " : "") + std::to_string(value) + " ";
  for (size_t i = 0; i < text.size(); ++i) {
    const auto glyph = Glyph(static_cast<unsigned char>(text[i]));
    // Row 3, column 5 puts the first cell at x 32, y 16. Cells past the screen's edge are clipped
    // by Pset, not wrapped.
    const int left = 8 * (column - 1 + static_cast<int>(i)), top = 8 * (row - 1);
    // Bit 7 of a glyph row is its leftmost pixel. Unset bits are written as 0, so each cell covers
    // what stood there.
    for (int j = 0; j < 8; ++j)
      for (int k = 0; k < 8; ++k) Pset(left + k, top + j, glyph[j] >> (7 - k) & 1 ? colour : 0);
  }
}

}  // namespace platform
