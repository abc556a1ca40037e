/*
 * Checks loading, saving and fading the palette, and loading and drawing pictures. Palette and
 * picture files are built in memory with values computed from their index, so a byte that lands in
 * the wrong place shows up. Fades are judged frame by frame from the palettes the recording
 * backend kept, the rest from the screen, the module's buffers and the error text.
 */
#include "common/pictures.h"

#include <gtest/gtest.h>

#include "tests/common/game_fixture.h"
#include "tests/support/error_text.h"
#include "tests/support/picture_files.h"

namespace {

using platform::PaletteEntry;
using testing_support::ErrorOf;

class PicturesTest : public fixture::GameFolderTest {
 protected:
  platform::Display& Screen() { return machine.Screen(); }
};

std::string PaletteBytes(int entries) {
  std::string bytes;
  // Three bytes an entry, with each component between 0 and 63. Entry 99 is 99 % 64 = 35, 297 % 64
  // = 41 and 63 - 35 = 28.
  for (int i = 0; i < entries; ++i) {
    bytes += static_cast<char>(i % 64);
    bytes += static_cast<char>((i * 3) % 64);
    bytes += static_cast<char>(63 - i % 64);
  }
  return bytes;
}

TEST_F(PicturesTest, LoadPaletteTakesTheFirst768BytesOnly) {
  // 256 entries take 768 bytes; the 40 that follow must be ignored. The name is asked for in
  // another case than it was written.
  Write("Game.Pal", PaletteBytes(256) + std::string(40, '\x3F'));
  common::LoadPalette(m, "game.pal");
  for (int i = 0; i < 256; ++i) {
    const PaletteEntry expected{static_cast<uint8_t>(i % 64), static_cast<uint8_t>((i * 3) % 64),
                                static_cast<uint8_t>(63 - i % 64)};
    ASSERT_EQ(Screen().GetPaletteEntry(i), expected) << "entry " << i;
  }
}

TEST_F(PicturesTest, ShortPaletteStopsAtTheMissingByteKeepingTheEntriesBefore) {
  const PaletteEntry untouched = Screen().GetPaletteEntry(100);
  // Entry 100 has two of its three bytes. It must keep its old colour rather than take half a new
  // one.
  Write("Short.Pal", PaletteBytes(100) + "\x01\x02");
  EXPECT_EQ(ErrorOf([&] { common::LoadPalette(m, "Short.Pal"); }), "Input past end of file");
  EXPECT_EQ(Screen().GetPaletteEntry(99), (PaletteEntry{35, 41, 28}));
  EXPECT_EQ(Screen().GetPaletteEntry(100), untouched);
  EXPECT_EQ(ErrorOf([&] { common::LoadPalette(m, "None.Pal"); }), "File not found");
}

TEST_F(PicturesTest, ReadPaletteAndBlackout) {
  Screen().SetPaletteEntry(7, 1, 2, 3);
  common::ReadPalette(m, m.SavedPalette);
  EXPECT_EQ(m.SavedPalette[7], (std::array<int16_t, 3>{1, 2, 3}));
  // Entry 15 was not set here: it is the white of the palette the machine starts with.
  EXPECT_EQ(m.SavedPalette[15], (std::array<int16_t, 3>{63, 63, 63}));
  common::Blackout(m);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(Screen().GetPaletteEntry(i), PaletteEntry{}) << i;
  EXPECT_EQ(m.SavedPalette[15], (std::array<int16_t, 3>{63, 63, 63}));  // the table keeps it
}

TEST_F(PicturesTest, FadeInRaisesEachComponentOnceAFrameForSixtyFourFrames) {
  common::SavedPaletteTable target{};
  target[0] = {63, 63, 63};
  target[1] = {0, 0, 0};
  target[2] = {10, 32, 1};
  target[255] = {63, 0, 40};
  common::Blackout(m);
  common::FadeIn(m, target);

  const auto& frames = backend.FramePalettes();
  ASSERT_EQ(frames.size(), 64u);
  // The value expected after a step, counted up from black: a goal of 10 shows 7 at step 7 and
  // stays at 10 from step 10 on.
  auto at = [](int step, int goal) { return static_cast<uint8_t>(std::min(step, goal)); };
  for (int step = 1; step <= 64; ++step) {
    const auto& palette = frames[step - 1];
    ASSERT_EQ(palette[0], (PaletteEntry{at(step, 63), at(step, 63), at(step, 63)})) << step;
    ASSERT_EQ(palette[1], PaletteEntry{}) << step;
    ASSERT_EQ(palette[2], (PaletteEntry{at(step, 10), at(step, 32), at(step, 1)})) << step;
    ASSERT_EQ(palette[255], (PaletteEntry{at(step, 63), 0, at(step, 40)})) << step;
  }
  EXPECT_EQ(frames[62], frames[63]);  // 63 is reached at step 63; the last step changes nothing
  EXPECT_EQ(Screen().GetPaletteEntry(0), (PaletteEntry{63, 63, 63}));
}

TEST_F(PicturesTest, FadeOutStartsFromTheTableNotFromTheDisplay) {
  common::SavedPaletteTable table{};
  for (auto& entry : table) entry = {20, 63, 0};
  // The display shows the default palette; the fade still begins one below the table's values.
  common::FadeOut(m, table);
  const auto& frames = backend.FramePalettes();
  ASSERT_EQ(frames.size(), 64u);
  // Frame 0 is already one step down, and a component at 0 stays there. Frame 19 is step 20, so 20
  // has reached 0 and 63 is at 43.
  EXPECT_EQ(frames[0][15], (PaletteEntry{19, 62, 0}));
  EXPECT_EQ(frames[19][15], (PaletteEntry{0, 43, 0}));
  for (int i = 0; i < 256; ++i) ASSERT_EQ(frames[63][i], PaletteEntry{}) << i;
}

TEST_F(PicturesTest, FadeOutAfterReadPaletteEndsBlack) {
  common::ReadPalette(m, m.SavedPalette);
  // Here the table matches the display, so the fade starts from the colours being shown.
  common::FadeOut(m, m.SavedPalette);
  EXPECT_EQ(backend.FramePalettes().size(), 64u);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(Screen().GetPaletteEntry(i), PaletteEntry{}) << i;
}

std::string ScreenPixels(size_t count) {
  std::string pixels(count, '\0');
  // The pattern repeats after 251 bytes, not after a screen row of 320, so a picture shifted by
  // whole rows would not match.
  for (size_t i = 0; i < count; ++i) pixels[i] = static_cast<char>((i * 7) % 251);
  return pixels;
}

TEST_F(PicturesTest, ScreenPictureFillsTheFrameBufferWhateverItsHeaderNames) {
  // Neither the marker nor the segment and offset matter: the screen is always the target.
  Write("Title.Bkg", testing_support::MemoryImage(ScreenPixels(64000), 0x1234, 0x0010, 0x00));
  common::Blackout(m);
  common::LoadScreenPicture(m, "TITLE.BKG");
  const auto& pixels = Screen().Pixels();
  for (size_t i = 0; i < pixels.size(); ++i) ASSERT_EQ(pixels[i], (i * 7) % 251) << i;
  // Shown only as far as the palette lets it: it is still black.
  EXPECT_EQ(Screen().GetPaletteEntry(pixels[1]), PaletteEntry{});
}

TEST_F(PicturesTest, PictureFilesThatDoNotFitStopWithAClearError) {
  // One byte more than the 320 * 200 = 64000 the screen holds.
  Write("Big.Bkg", testing_support::MemoryImage(ScreenPixels(64001)));
  Write("Big.SPR", testing_support::MemoryImage(std::string(1933, '\x01')));
  // Four bytes end inside the 7-byte file header, so this one fails as too short, not as too big.
  Write("Stub.SPR", std::string("\xFD\x00\x90\x00", 4));
  EXPECT_EQ(ErrorOf([&] { common::LoadScreenPicture(m, "Big.Bkg"); }), "Illegal function call");
  EXPECT_EQ(ErrorOf([&] { common::LoadPicture(m, "Big.SPR", m.TileBuffer); }),
            "Illegal function call");
  EXPECT_EQ(ErrorOf([&] { common::LoadPicture(m, "Stub.SPR", m.TileBuffer); }),
            "Input past end of file");
  EXPECT_EQ(ErrorOf([&] { common::LoadPicture(m, "None.SPR", m.TileBuffer); }), "File not found");
  EXPECT_EQ(Screen().Pixels()[0], 0);
}

TEST_F(PicturesTest, PictureLoadsIntoItsBufferAndDrawsWithEachOperation) {
  // Marker 0 loads as usual; the block is 2 x 2: 0x0F, 0xF0 / 0x00, 0xFF.
  Write("Tile.SPR", testing_support::MemoryImage(
                        testing_support::SpriteBlock(
                            2, 2,
                            [](int x, int y) {
                              static constexpr uint8_t kPixels[2][2] = {{0x0F, 0xF0}, {0x00, 0xFF}};
                              return kPixels[y][x];
                            }),
                        0x9000, 0, 0x00));
  common::LoadPicture(m, "tile.spr", m.TileBuffer);
  // 4 bytes of block header and 2 * 2 pixels.
  ASSERT_EQ(m.TileBuffer.Block().size(), 8u);

  struct Case {
    platform::BlockOp op;
    std::array<uint8_t, 4> expected;  // over a screen of 0x3C
  };
  // The first pixel, 0x0F over 0x3C, gives 0x0C with And, 0x3F with Or and 0x33 with Xor. Copy
  // ignores what was there.
  const Case cases[] = {{platform::BlockOp::Copy, {0x0F, 0xF0, 0x00, 0xFF}},
                        {platform::BlockOp::And, {0x0C, 0x30, 0x00, 0x3C}},
                        {platform::BlockOp::Or, {0x3F, 0xFC, 0x3C, 0xFF}},
                        {platform::BlockOp::Xor, {0x33, 0xCC, 0x3C, 0xC3}}};
  for (const Case& c : cases) {
    Screen().Clear(0x3C);
    // At (318, 198) the block covers the last two columns and rows, so a picture that just fits in
    // the corner has to be drawn.
    common::DrawPicture(m, 318, 198, m.TileBuffer, c.op);
    EXPECT_EQ((std::array<uint8_t, 4>{Screen().Point(318, 198), Screen().Point(319, 198),
                                      Screen().Point(318, 199), Screen().Point(319, 199)}),
              c.expected);
  }
}

TEST_F(PicturesTest, ShortPictureFileCannotBeDrawnPastWhatItHolds) {
  // The header promises a 31 x 31 block, the file holds half of it.
  std::string image = testing_support::TilePicture(9);
  // 7 bytes of file header and 500 of the block, which would need 4 + 31 * 31 = 965.
  image.resize(7 + 500);
  Write("Half.SPR", image);
  // Loading accepts the short file and keeps what there is; it is the drawing that compares the
  // size in the header with the bytes held.
  common::LoadPicture(m, "Half.SPR", m.FigurePicture);
  EXPECT_EQ(m.FigurePicture.Block().size(), 500u);
  EXPECT_EQ(
      ErrorOf([&] { common::DrawPicture(m, 10, 10, m.FigurePicture, platform::BlockOp::Copy); }),
      "Illegal function call");
}

}  // namespace
