/*
 * Checks the drawing surface pixel by pixel: points, lines, boxes, fills, blocks, palette, whole
 * pictures and printed numbers. Each test draws on a fresh Display and reads the result back with
 * Point, ColumnsWith or CountOf. Exact counts over the whole screen stand beside the checks of
 * single points, because they also reveal pixels drawn where none belong. Drawing outside the
 * screen is clipped or ignored, whereas capturing or drawing a block that does not fit raises an
 * error.
 */
#include "platform/display.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "tests/support/error_text.h"
#include "tests/support/screen_text.h"

namespace {

using platform::BlockOp;
using platform::Display;
using platform::kScreenHeight;
using platform::kScreenWidth;
using testing_support::ErrorOf;

// The x of every pixel of row y that holds the colour.
std::vector<int> ColumnsWith(const Display& d, int y, int colour) {
  std::vector<int> xs;
  for (int x = 0; x < kScreenWidth; ++x)
    if (d.Point(x, y) == colour) xs.push_back(x);
  return xs;
}

// The colour must lie in 0 to 255, since pixels are bytes: 263 would match nothing, although Pset
// stores it as 7.
int CountOf(const Display& d, int colour) {
  int n = 0;
  for (uint8_t p : d.Pixels()) n += p == colour;
  return n;
}

TEST(Display, PixelsTakeTheColourModulo256AndStayOnTheScreen) {
  Display d;
  d.Pset(0, 0, 256 + 7);
  d.Pset(319, 199, -1);
  EXPECT_EQ(d.Point(0, 0), 7);
  EXPECT_EQ(d.Point(319, 199), 255);
  // Off the screen nothing is drawn and a read gives 0.
  for (auto [x, y] : {std::pair{-1, 0}, {320, 0}, {0, -1}, {0, 200}}) {
    d.Pset(x, y, 9);
    EXPECT_EQ(d.Point(x, y), 0);
  }
  // Reading the same point back cannot show a pixel that wrapped round. Treated as a plain offset,
  // (320, 0) would land on (0, 1), and this count would find it.
  EXPECT_EQ(CountOf(d, 9), 0);
}

TEST(Display, LinesIncludeBothEndsWhicheverEndIsNamedFirst) {
  Display d;
  d.Line(20, 5, 10, 5, 4);
  d.Line(7, 30, 7, 20, 5);
  d.Line(0, 40, 5, 45, 6);
  EXPECT_EQ(ColumnsWith(d, 5, 4), (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
  for (int y = 20; y <= 30; ++y) EXPECT_EQ(d.Point(7, y), 5) << y;
  EXPECT_EQ(d.Point(7, 19), 0);
  EXPECT_EQ(d.Point(7, 31), 0);
  for (int k = 0; k <= 5; ++k) EXPECT_EQ(d.Point(k, 40 + k), 6) << k;
  // The diagonal from (0, 40) to (5, 45) takes one pixel for each x, six with both ends.
  EXPECT_EQ(CountOf(d, 6), 6);
}

TEST(Display, LinesAreClippedAtTheEdges) {
  Display d;
  d.Line(-50, 100, 400, 100, 3);
  d.Line(160, -10, 160, 250, 8);
  EXPECT_EQ(CountOf(d, 3), kScreenWidth - 1);  // one pixel of the row is under the column line
  EXPECT_EQ(CountOf(d, 8), kScreenHeight);
}

TEST(Display, PatternedLineStartsWithBit15AtTheLowerXEnd) {
  struct Case {
    int x1, x2;
    uint16_t pattern;
    std::vector<int> drawn;
  };
  // Pixel i from the lower x is governed by bit 15 - i % 16. For 0xC001 from 10 to 42, bits 15, 14
  // and 0 draw offsets 0, 1 and 15, then 16, 17 and 31, then 32, which gives x = 10, 11, 25, 26,
  // 27, 41 and 42.
  const Case cases[] = {
      {10, 25, 0x8000, {10}},
      {25, 10, 0x8000, {10}},          // named from the right: still bit 15 at x = 10
      {10, 25, 0x0001, {25}},          // bit 0 governs the sixteenth pixel
      {10, 42, 0x8000, {10, 26, 42}},  // the pattern repeats every sixteen pixels
      {42, 10, 0xC001, {10, 11, 25, 26, 27, 41, 42}},
      {100, 100, 0x8000, {100}},
  };
  for (const Case& c : cases) {
    Display d;
    d.PatternedLine(c.x1, c.x2, 50, 12, c.pattern);
    EXPECT_EQ(ColumnsWith(d, 50, 12), c.drawn) << c.x1 << "-" << c.x2 << " " << c.pattern;
    EXPECT_EQ(CountOf(d, 12), static_cast<int>(c.drawn.size()));
  }
}

TEST(Display, PatternedLineLeavesThePixelsOfZeroBitsAlone) {
  Display d;
  // A background of 3 rather than black shows that a zero bit skips its pixel instead of drawing
  // colour 0. 0xAAAA begins with a set bit, so the even columns are drawn.
  d.FilledBox(0, 60, 319, 60, 3);
  d.PatternedLine(0, 15, 60, 12, 0xAAAA);
  for (int x = 0; x < 16; ++x) EXPECT_EQ(d.Point(x, 60), x % 2 == 0 ? 12 : 3) << x;
  EXPECT_EQ(d.Point(16, 60), 3);
}

TEST(Display, BoxDrawsTheOutlineAndFilledBoxTheWholeRectangle) {
  Display d;
  d.Box(20, 15, 10, 10, 1);  // corners in any order
  d.FilledBox(40, 30, 30, 20, 2);
  for (int x = 10; x <= 20; ++x) EXPECT_TRUE(d.Point(x, 10) == 1 && d.Point(x, 15) == 1) << x;
  for (int y = 10; y <= 15; ++y) EXPECT_TRUE(d.Point(10, y) == 1 && d.Point(20, y) == 1) << y;
  // The outline is 11 wide and 6 high. The two rows include the corners, so each side adds just 4
  // more pixels.
  EXPECT_EQ(CountOf(d, 1), 2 * 11 + 2 * 4);
  EXPECT_EQ(d.Point(15, 12), 0);
  EXPECT_EQ(CountOf(d, 2), 11 * 11);
  EXPECT_EQ(d.Point(30, 20), 2);
  EXPECT_EQ(d.Point(40, 30), 2);
  d.FilledBox(310, 190, 400, 300, 3);  // clipped at the screen's edge
  // Columns 310 to 319 and rows 190 to 199 remain after clipping.
  EXPECT_EQ(CountOf(d, 3), 10 * 10);
}

TEST(Display, FloodFillStopsOnlyAtTheBorderColour) {
  Display d;
  d.Box(10, 10, 50, 40, 155);
  // Inside: pixels of other colours, one already of the fill colour; all of them are filled.
  d.FilledBox(20, 20, 30, 25, 7);
  d.Pset(40, 30, 9);
  d.Pset(12, 12, 200);
  d.Pset(100, 100, 7);  // outside the border: untouched
  d.FloodFill(15, 15, 9, 155);
  for (int y = 11; y <= 39; ++y)
    for (int x = 11; x <= 49; ++x) ASSERT_EQ(d.Point(x, y), 9) << x << "," << y;
  EXPECT_EQ(CountOf(d, 155), 2 * 41 + 2 * 29);
  // The inside is 39 by 29, or 1131 pixels. The count includes the pixel that was 9 beforehand and
  // shows that none lies outside the border.
  EXPECT_EQ(CountOf(d, 9), 39 * 29);
  EXPECT_EQ(d.Point(100, 100), 7);
  EXPECT_EQ(d.Point(9, 9), 0);
}

TEST(Display, FloodFillDoesNotLeakThroughADiagonalBorder) {
  Display d;
  // The border is the pixels with x + y = 100. A fill that also stepped diagonally could go from
  // (50, 49) to (51, 50) and escape; one that moves along rows and columns meets the border.
  d.Line(0, 100, 100, 0, 155);  // a border only diagonally connected
  d.FloodFill(0, 0, 4, 155);
  EXPECT_EQ(d.Point(99, 99), 0);
  EXPECT_EQ(d.Point(50, 49), 4);
  EXPECT_EQ(d.Point(319, 199), 0);
}

TEST(Display, FloodFillCoversTheWholeScreenAndWindingShapes) {
  Display d;
  d.FloodFill(160, 100, 1, 155);
  EXPECT_EQ(CountOf(d, 1), platform::kScreenBytes);

  // A comb of walls with gaps at alternate ends: one corridor that winds over the whole screen.
  Display maze;
  // Walls stand on the odd columns. Those at x = 1, 5, 9 and so on leave their gap at the bottom
  // row, those at 3, 7, 11 at the top row. The fill must run up and down the whole height in turn,
  // through 32,160 pixels, to reach column 318 and the last gap.
  for (int x = 1; x < kScreenWidth; x += 2)
    maze.Line(x, x % 4 == 1 ? 0 : 1, x, x % 4 == 1 ? kScreenHeight - 2 : kScreenHeight - 1, 155);
  maze.FloodFill(0, 0, 6, 155);
  EXPECT_EQ(maze.Point(318, 100), 6);
  EXPECT_EQ(CountOf(maze, 6) + CountOf(maze, 155), platform::kScreenBytes);
}

TEST(Display, FloodFillFromABorderPixelOrOffTheScreenChangesNothing) {
  Display d;
  d.Box(10, 10, 20, 20, 155);
  const auto before = d.Pixels();
  // (10, 15) lies on the border itself. The other two starts are off the screen and are ignored
  // without an error.
  d.FloodFill(10, 15, 3, 155);
  d.FloodFill(-1, 5, 3, 155);
  d.FloodFill(5, 200, 3, 155);
  EXPECT_EQ(d.Pixels(), before);
}

TEST(Display, CaptureIncludesBothCornersAndDrawsBackTheSame) {
  Display d;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) d.Pset(x, y, (x * 7 + y * 13) & 0xFF);
  std::vector<uint8_t> block(1932);
  // The lower right corner is named first, yet the block still begins with the upper left pixel.
  // It takes 4 + 961 = 965 of the buffer's bytes.
  const size_t size = d.Capture(35, 36, 5, 6, block);  // corners in any order
  ASSERT_EQ(size, 4u + 31 * 31);
  // Both words have their low byte first. The width is 31 * 8 = 248 and the height is in plain
  // rows.
  EXPECT_EQ(block[0] | block[1] << 8, 31 * 8);  // the width word counts bits
  EXPECT_EQ(block[2] | block[3] << 8, 31);
  EXPECT_EQ(block[4], d.Point(5, 6));
  EXPECT_EQ(block[size - 1], d.Point(35, 36));

  d.DrawBlock(200, 100, std::span(block.data(), size), BlockOp::Copy);
  for (int y = 0; y < 31; ++y)
    for (int x = 0; x < 31; ++x) ASSERT_EQ(d.Point(200 + x, 100 + y), d.Point(5 + x, 6 + y));
  // The copy covers columns 200 to 230 and rows 100 to 130, so these two points are the first
  // beyond it.
  EXPECT_EQ(d.Point(231, 100), 0);
  EXPECT_EQ(d.Point(200, 131), 0);
}

TEST(Display, BlockOperationsProcessEveryPixelIncludingZeros) {
  struct Case {
    BlockOp op;
    uint8_t onTen, onZero;  // results over screen 1100b for block pixels 1010b and 0
  };
  const Case cases[] = {{BlockOp::Copy, 0b1010, 0},
                        {BlockOp::And, 0b1000, 0},
                        {BlockOp::Or, 0b1110, 0b1100},
                        {BlockOp::Xor, 0b0110, 0b1100}};
  // The header is 16 bits wide and 1 row high. The second pixel is 0 to show that zeros are not
  // transparent: Copy and And clear the screen's 1100b there, while Or and Xor leave it.
  const std::vector<uint8_t> block = {2 * 8, 0, 1, 0, 0b1010, 0};  // two pixels wide, one high
  for (const Case& c : cases) {
    Display d;
    d.Pset(319, 199, 0b1100);
    d.Pset(318, 199, 0b1100);
    d.DrawBlock(318, 199, block, c.op);  // the far corner is the screen's last pixel
    EXPECT_EQ(d.Point(318, 199), c.onTen) << static_cast<int>(c.op);
    EXPECT_EQ(d.Point(319, 199), c.onZero) << static_cast<int>(c.op);
  }
}

TEST(Display, BlocksNotWhollyOnTheScreenStopWithIllegalFunctionCall) {
  Display d;
  d.Clear(5);
  const auto before = d.Pixels();
  std::vector<uint8_t> buffer(1932);
  std::vector<uint8_t> figure(4 + 31 * 31, 1);
  figure[0] = 31 * 8, figure[1] = 0, figure[2] = 31, figure[3] = 0;
  // The header promises 961 pixels, but only 96 bytes follow it.
  const std::vector<uint8_t> shortBlock(figure.begin(), figure.begin() + 100);
  auto capture = [&](int x1, int y1, int x2, int y2) {
    return ErrorOf([&] { d.Capture(x1, y1, x2, y2, buffer); });
  };
  auto draw = [&](int x, int y, const std::vector<uint8_t>& block) {
    return ErrorOf([&] { d.DrawBlock(x, y, block, BlockOp::Copy); });
  };
  EXPECT_EQ(capture(-1, 0, 10, 10), "Illegal function call");
  EXPECT_EQ(capture(0, 0, 320, 10), "Illegal function call");
  EXPECT_EQ(capture(0, 190, 10, 200), "Illegal function call");
  EXPECT_EQ(capture(0, 0, 50, 50), "Illegal function call");  // 51 x 51 does not fit 1932 bytes
  EXPECT_EQ(capture(289, 169, 319, 199), "no error");
  // The figure is 31 pixels square: from x = 290 it would need column 320, and from y = 170 row
  // 200. The corner (289, 169) is the last that fits.
  EXPECT_EQ(draw(290, 0, figure), "Illegal function call");
  EXPECT_EQ(draw(0, 170, figure), "Illegal function call");
  EXPECT_EQ(draw(-1, 0, figure), "Illegal function call");
  EXPECT_EQ(draw(0, 0, shortBlock), "Illegal function call");
  EXPECT_EQ(draw(0, 0, std::vector<uint8_t>{8, 0}), "Illegal function call");
  // A refused block must leave no partial drawing behind. This comparison has to come before the
  // last draw, which does change the screen.
  EXPECT_EQ(d.Pixels(), before);
  EXPECT_EQ(draw(289, 169, figure), "no error");
}

TEST(Display, PaletteKeepsSixBitsAndReadsBackEntryByEntry) {
  Display d;
  // Each component keeps its low six bits: 74 becomes 10, while 255 and -1 both become 63.
  d.SetPaletteEntry(5, 64 + 10, 255, -1);
  d.SetPaletteEntry(256 + 6, 1, 2, 3);  // the index too is taken modulo 256
  EXPECT_EQ(d.GetPaletteEntry(5), (platform::PaletteEntry{10, 63, 63}));
  EXPECT_EQ(d.GetPaletteEntry(6), (platform::PaletteEntry{1, 2, 3}));
  for (const auto& entry : d.Palette())
    EXPECT_TRUE(entry.red < 64 && entry.green < 64 && entry.blue < 64);
}

TEST(Display, ModeSwitchGivesABlackScreenAndTheDefaultPalette) {
  Display d;
  d.Clear(44);
  d.SetPaletteEntry(15, 0, 0, 0);
  // The version is taken after the clear and the palette change, so the increase can come from
  // Reset alone.
  const uint64_t version = d.Version();
  d.Reset();
  EXPECT_GT(d.Version(), version);
  EXPECT_EQ(CountOf(d, 0), platform::kScreenBytes);
  EXPECT_EQ(d.Palette(), platform::DefaultPalette());
  EXPECT_EQ(d.GetPaletteEntry(0), (platform::PaletteEntry{0, 0, 0}));
  EXPECT_EQ(d.GetPaletteEntry(1), (platform::PaletteEntry{0, 0, 42}));
  EXPECT_EQ(d.GetPaletteEntry(15), (platform::PaletteEntry{63, 63, 63}));
  EXPECT_EQ(d.GetPaletteEntry(31), (platform::PaletteEntry{63, 63, 63}));  // top of the grey ramp
}

TEST(Display, WholeScreenLoadCopiesFromTheFirstPixelOn) {
  Display d;
  std::vector<uint8_t> picture(platform::kScreenBytes + 100, 0);
  // The pattern repeats every 251 pixels, which does not divide the row of 320. The second row
  // therefore starts with 69 rather than 0, and the last pixel holds 63999 % 251 = 245.
  for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint8_t>(i % 251);
  d.LoadScreen(picture);  // longer than the screen: the rest is not used
  EXPECT_EQ(d.Point(0, 0), 0);
  EXPECT_EQ(d.Point(1, 0), 1);
  EXPECT_EQ(d.Point(319, 199), (platform::kScreenBytes - 1) % 251);
  d.Clear(9);
  // Ten bytes cover x = 0 to 9 of the first row, and the clear's colour 9 goes on from x = 10.
  d.LoadScreen(std::vector<uint8_t>(10, 3));  // shorter: the rest of the screen stays
  EXPECT_EQ(d.Point(9, 0), 3);
  EXPECT_EQ(d.Point(10, 0), 9);
}

TEST(Display, NumbersPrintInTheFontsCellsWithTheSystemsBlanks) {
  struct Case {
    int32_t value;
    const char* text;
  };
  // A number has a blank or a minus sign in front and a blank behind.
  const Case cases[] = {{12, " 12 "}, {0, " 0 "}, {-3, "-3 "}, {2147483647, " 2147483647 "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Display d;
    d.Clear(99);
    d.PrintNumber(1, 1, c.value, 14);
    EXPECT_TRUE(testing_support::ShowsCharacters(d, c.text, 1, 1, 14));
    // Nothing beyond the cells written: the rest of row 1 and the row below keep their colour.
    const int end = 8 * static_cast<int>(std::string_view(c.text).size());
    EXPECT_EQ(d.Point(end, 0), 99);
    EXPECT_EQ(d.Point(0, 8), 99);
  }
  Display d;
  // The colour is taken modulo 256, so 270 prints as 14.
  d.PrintNumber(3, 5, 7, 14 + 256);
  EXPECT_TRUE(testing_support::ShowsCharacters(d, " 7 ", 3, 5, 14));
}

}  // namespace
