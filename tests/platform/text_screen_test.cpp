/*
 * Checks the text screen from its cells to its pixels without opening a window. Printed text is
 * read back through Contents and At, glyph rows come straight from the font, and RenderScreen
 * turns a MachineState into RGB bytes, indexed as (y * width + x) * 3. Each test builds its own
 * state, so their order does not matter.
 */
#include "platform/text_screen.h"

#include <gtest/gtest.h>

#include "platform/font.h"
#include "platform/screen_image.h"

namespace {

using platform::TextScreen;

TEST(TextScreen, PrintsAtTheCursorAndLocatesFromOne) {
  TextScreen text;
  text.Clear();
  text.Print("File not found in module ZORV at address 0000:0000\n");
  text.Print("Hit any key");
  // Locate counts rows and columns from one, At from zero: Locate(4, 10) puts the X at At(3, 9),
  // after nine blanks.
  text.Locate(4, 10);
  text.SetColour(14);
  text.Print("X");
  EXPECT_EQ(text.Contents(),
            "File not found in module ZORV at address 0000:0000\nHit any key\n\n         X\n");
  EXPECT_EQ(text.At(3, 9).character, 'X');
  EXPECT_EQ(text.At(3, 9).colour, 14);
  EXPECT_EQ(text.At(0, 0).colour, 7);
}

TEST(TextScreen, WrapsAtEightyColumnsAndScrollsPastTheLastRow) {
  TextScreen text;
  text.Print(std::string(80, 'a') + "b");
  EXPECT_EQ(text.Contents(), std::string(80, 'a') + "\nb\n");
  text.Clear();
  for (int row = 1; row <= 26; ++row) text.Print("row " + std::to_string(row) + "\n");
  // 26 lines and the cursor on a fresh line: the first two have scrolled away.
  EXPECT_EQ(text.Contents().substr(0, 6), "row 3\n");
  // With rows 1 and 2 gone, row 26 stands at index 26 - 2 - 1 = 23, above the cursor's blank line.
  EXPECT_EQ(text.At(23, 4).character, '2');
  EXPECT_EQ(text.At(23, 5).character, '6');
}

TEST(Font, HoldsThePcGlyphsOfCodes0To127AndBlanksAbove) {
  EXPECT_EQ(platform::Glyph(' '), (std::array<uint8_t, 8>{}));
  const auto a = platform::Glyph('A');
  EXPECT_NE(a[3], 0);
  EXPECT_EQ(a[7], 0);  // the bottom row is the gap between lines
  EXPECT_EQ(platform::Glyph(200), (std::array<uint8_t, 8>{}));
  int lit = 0;
  for (int code = 33; code < 127; ++code)
    for (uint8_t row : platform::Glyph(static_cast<unsigned char>(code))) lit += row != 0;
  EXPECT_GT(lit, 94 * 3);  // every printable character shows something
}

TEST(ScreenImage, TheTextScreenIsDrawnWithTheFontInItsColour) {
  platform::MachineState state;
  state.mode = platform::ScreenMode::Text;
  state.text.SetColour(15);
  state.text.Print("A");
  const platform::RgbImage image = platform::RenderScreen(state);
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 200);
  const auto glyph = platform::Glyph('A');
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      // The top bit is the leftmost pixel: x = 0 tests 0x80, x = 7 tests 0x01.
      const bool on = glyph[y] & (0x80 >> x);
      EXPECT_EQ(image.rgb[(y * 640 + x) * 3], on ? 255 : 0) << x << "," << y;
    }
  // Column 9 lies in the second cell, where nothing was printed.
  EXPECT_EQ(image.rgb[(0 * 640 + 9) * 3], 0);
}

TEST(ScreenImage, TheGraphicsScreenGoesThroughThePaletteSixBitsToEight) {
  platform::MachineState state;
  state.display.SetPaletteEntry(1, 63, 32, 1);
  state.display.Pset(5, 2, 1);
  const platform::RgbImage image = platform::RenderScreen(state);
  ASSERT_EQ(image.width, 320);
  const size_t at = (2 * 320 + 5) * 3;
  EXPECT_EQ(image.rgb[at], 255);
  // 32 * 255 / 63 is 129.5: cutting the fraction would give 129, a bare shift by two 128.
  EXPECT_EQ(image.rgb[at + 1], 130);
  EXPECT_EQ(image.rgb[at + 2], 4);
}

}  // namespace
