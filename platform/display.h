// The VGA display in its 320 x 200 x 256 mode: a frame buffer of colour indexes, a palette of 256
// entries of 6-bit red, green and blue, and the drawing services the game calls. The services are
// plain code over the frame buffer; a backend only shows it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace platform {

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 200;
constexpr int kScreenBytes = kScreenWidth * kScreenHeight;

enum class BlockOp { Copy, And, Or, Xor };

struct PaletteEntry {
  uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const PaletteEntry&) const = default;
};

class Display {
 public:
  Display();

  // Mode switch: a black screen and the default palette.
  void Reset();
  void Clear(uint8_t colour = 0);

  void SetPaletteEntry(int index, int red, int green, int blue);
  PaletteEntry GetPaletteEntry(int index) const { return palette_[index & 0xFF]; }

  // Pixels outside the screen are not drawn; a read outside gives 0.
  void Pset(int x, int y, int colour);
  uint8_t Point(int x, int y) const;
  void Line(int x1, int y1, int x2, int y2, int colour);
  // A horizontal line with a 16-bit style pattern, drawn from its lower-x end whichever end is
  // named first: bit 15 governs the first pixel, bit 14 the next; a 0 bit leaves its pixel alone.
  void PatternedLine(int x1, int x2, int y, int colour, uint16_t pattern);
  void Box(int x1, int y1, int x2, int y2, int colour);
  void FilledBox(int x1, int y1, int x2, int y2, int colour);
  // Fills every pixel 4-connected to (x, y) that is not the border colour, also those that
  // already hold the fill colour.
  void FloodFill(int x, int y, int colour, int border);

  // A block is a SpriteBlock: 16-bit width in bits (pixels x 8), 16-bit height, then the rows.
  // Capture of (x1, y1)-(x2, y2), both corners included, into the buffer; returns the bytes
  // written. Stops with "Illegal function call" when the rectangle is not wholly on the screen or
  // does not fit the buffer.
  size_t Capture(int x1, int y1, int x2, int y2, std::span<uint8_t> buffer) const;
  // Draws the block in the given bytes with its top-left corner at (x, y). Stops with "Illegal
  // function call" when it does not lie wholly on the screen or its rows are not all there.
  void DrawBlock(int x, int y, std::span<const uint8_t> block, BlockOp op);
  // Whole-screen load: the bytes from the first pixel on (at most 64000).
  void LoadScreen(std::span<const uint8_t> pixels);

  // The display's own character output on this screen, 40 columns of 25 rows of 8 x 8 cells: the
  // number as the system prints one (a blank before a value of 0 or more, the sign before a
  // negative one, a blank behind), from the cell at row and column (both from 1), each glyph in
  // the font's bitmap, its set pixels in the colour and the others black. The character cursor
  // then stands at the start of the next row, where nothing prints after it.
  void PrintNumber(int row, int column, int32_t value, int colour);

  const std::array<uint8_t, kScreenBytes>& Pixels() const { return pixels_; }
  const std::array<PaletteEntry, 256>& Palette() const { return palette_; }
  // Bumped by every change, so a backend can tell whether the picture must be shown again.
  uint64_t Version() const { return version_; }

 private:
  std::array<uint8_t, kScreenBytes> pixels_{};
  std::array<PaletteEntry, 256> palette_{};
  uint64_t version_ = 0;
};

// The 256 colours the VGA sets at a mode switch (16 EGA colours, a grey ramp, colour wheels).
std::array<PaletteEntry, 256> DefaultPalette();

}  // namespace platform
