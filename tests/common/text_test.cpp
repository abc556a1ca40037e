#include "common/text.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/pictures.h"
#include "platform/font.h"
#include "platform/screen_image.h"
#include "tests/common/game_fixture.h"
#include "tests/support/error_text.h"
#include "tests/support/picture_files.h"

namespace {

constexpr uint8_t kBackground = 5;

class TextTest : public fixture::GameFolderTest {
 protected:
  TextTest() { Screen().Clear(kBackground); }
  platform::Display& Screen() { return machine.Screen(); }

  // The 8 x 8 cell of a glyph drawn at (x, y): column k (1..7) of row j shows bit 8 - k of the
  // font's row in the row's colour; column 0 and bit 0 never show; unset bits show what was there.
  void ExpectGlyph(char code, int x, int y, const std::function<int(int row)>& rowColour,
                   uint8_t behind = kBackground) {
    const auto rows = platform::Glyph(static_cast<unsigned char>(code));
    for (int j = 0; j < 8; ++j) {
      for (int k = 0; k < 8; ++k) {
        const bool set = k > 0 && (rows[j] >> (8 - k) & 1);
        const uint8_t expected = set ? static_cast<uint8_t>(rowColour(j) & 0xFF) : behind;
        ASSERT_EQ(Screen().Point(x + k, y + j), expected)
            << "glyph " << code << " row " << j << " column " << k;
      }
    }
  }
};

auto Gradient(int colour) {
  return [colour](int row) { return colour - 3 * row; };
}

TEST_F(TextTest, TwoLettersWithoutBoxAdvanceXByEightEach) {
  EXPECT_EQ(common::DrawText(m, "AB", 100, 50, 8, 0, 150, 0, 0), 116);
  ExpectGlyph('A', 100, 50, Gradient(150));
  ExpectGlyph('B', 108, 50, Gradient(150));
  EXPECT_EQ(Screen().Point(116, 50), kBackground);
}

TEST_F(TextTest, TwoLettersWithBoxesEndOnTheLastCell) {
  // Boxes (100, 50)-(115, 57) and (108, 50)-(115, 57); the caller's x stops at the last cell.
  EXPECT_EQ(common::DrawText(m, "AB", 100, 50, 8, 0, 150, 1, 0), 108);
  ExpectGlyph('A', 100, 50, Gradient(150), 1);
  ExpectGlyph('B', 108, 50, Gradient(150), 1);
  EXPECT_EQ(Screen().Point(99, 50), kBackground);
  EXPECT_EQ(Screen().Point(116, 50), kBackground);
  EXPECT_EQ(Screen().Point(100, 58), kBackground);
}

TEST_F(TextTest, RowColoursRunDownByThreeAndWrapBelowZero) {
  // Code 8 has its leftmost bit set on every row, so column 1 shows each row's colour.
  struct Case {
    int16_t colour;
    std::array<uint8_t, 8> rows;
  };
  const Case cases[] = {{30, {30, 27, 24, 21, 18, 15, 12, 9}},
                        {0, {0, 253, 250, 247, 244, 241, 238, 235}},
                        {256 + 30, {30, 27, 24, 21, 18, 15, 12, 9}}};
  for (const Case& c : cases) {
    common::DrawText(m, "\x08", 40, 40, 8, 0, c.colour, 0, 0);
    for (int j = 0; j < 8; ++j)
      EXPECT_EQ(Screen().Point(41, 40 + j), c.rows[j]) << c.colour << " " << j;
  }
}

TEST_F(TextTest, ShadowLiesTwoRightTwoDownUnderTheGlyph) {
  common::DrawText(m, "A", 100, 50, 8, 0, 90, 0, 1);
  const auto rows = platform::Glyph('A');
  auto bit = [&](int j, int k) {
    return j >= 0 && j < 8 && k >= 1 && k <= 7 && (rows[j] >> (8 - k) & 1);
  };
  for (int j = 0; j < 10; ++j) {
    for (int k = 0; k < 10; ++k) {
      uint8_t expected = kBackground;
      if (bit(j, k))
        expected = static_cast<uint8_t>(90 - 3 * j);
      else if (bit(j - 2, k - 2))
        expected = 0;
      ASSERT_EQ(Screen().Point(100 + k, 50 + j), expected) << "row " << j << " column " << k;
    }
  }
}

TEST_F(TextTest, BlankCharactersDrawOnlyTheirBoxesAndEmptyTextNothing) {
  EXPECT_EQ(common::DrawText(m, "", 100, 50, 8, 0, 150, 1, 1), 100);
  EXPECT_EQ(Screen().Point(100, 50), kBackground);
  // A space, and a code above the font's 128 from a data file: a box, no glyph, x moves on.
  EXPECT_EQ(common::DrawText(m, " \xC8 ", 100, 50, 8, 0, 150, 256, 1), 116);
  for (int x = 100; x <= 124; ++x)
    EXPECT_EQ(Screen().Point(x, 53), x <= 123 ? 0 : kBackground) << x;
  EXPECT_EQ(common::DrawText(m, "\xC8", 200, 50, 8, 0, 150, 0, 1), 208);
  EXPECT_EQ(Screen().Point(203, 53), kBackground);
}

TEST_F(TextTest, FlatTextKeepsOneColourAndMovesBothCoordinates) {
  const common::TextPoint end = common::DrawFlatText(m, "AB", 100, 50, 8, 10, 77, 0, 0);
  EXPECT_EQ(end.x, 116);
  EXPECT_EQ(end.y, 70);
  ExpectGlyph('A', 100, 50, [](int) { return 77; });
  ExpectGlyph('B', 108, 60, [](int) { return 77; });

  // With a box the last step is dropped in both directions.
  const common::TextPoint boxed = common::DrawFlatText(m, "AB", 200, 100, 8, 10, 77, 3, 0);
  EXPECT_EQ(boxed.x, 208);
  EXPECT_EQ(boxed.y, 110);
  EXPECT_EQ(Screen().Point(215, 117), 3);  // the first box is 16 x 18
  EXPECT_EQ(Screen().Point(216, 117), kBackground);
}

class DialoguePanelTest : public TextTest {
 protected:
  DialoguePanelTest() {
    Write("Title.SPR", testing_support::MemoryImage(testing_support::SpriteBlock(31, 31, Tile)));
  }
  static uint8_t Tile(int x, int y) { return static_cast<uint8_t>(64 + (x * 3 + y * 5) % 16); }
};

TEST_F(DialoguePanelTest, PanelGoesIntoTheHalfTheWalkerIsNotIn) {
  struct Case {
    int16_t walkerY, top;
  };
  for (const Case c : {Case{10, 70}, Case{40, 70}, Case{69, 70}, Case{70, 129}, Case{71, 10},
                       Case{100, 10}, Case{160, 10}}) {
    SCOPED_TRACE(c.walkerY);
    Screen().Clear(kBackground);
    common::DialoguePanel(m, c.walkerY);
    EXPECT_EQ(m.PanelTop, c.top);
    // Twenty tiles, two rows of ten, under the outline (10, top)-(309, top + 60) in colour 155.
    for (int row = 0; row < 2; ++row)
      for (int column = 0; column < 10; ++column)
        EXPECT_EQ(Screen().Point(10 + 30 * column + 3, c.top + 30 * row + 4), Tile(3, 4));
    EXPECT_EQ(Screen().Point(310, c.top + 5), Tile(30, 5));
    for (auto [x, y] : {std::pair{10, c.top},
                        {309, c.top},
                        {10, c.top + 60},
                        {309, c.top + 60},
                        {160, c.top},
                        {160, c.top + 60},
                        {10, c.top + 30},
                        {309, c.top + 30}})
      EXPECT_EQ(Screen().Point(x, y), 155) << x << "," << y;
    EXPECT_EQ(Screen().Point(9, c.top + 5), kBackground);
    EXPECT_EQ(Screen().Point(311, c.top + 5), kBackground);
    EXPECT_EQ(Screen().Point(100, c.top - 1), kBackground);
    EXPECT_EQ(Screen().Point(100, c.top + 61), kBackground);
  }
  // The tile is left in the walker's background buffer.
  EXPECT_EQ(m.BackgroundSave.Block().size(), 4u + 31 * 31);
}

TEST_F(DialoguePanelTest, MissingTileStopsThePanel) {
  std::filesystem::remove(folder.Path() / "Title.SPR");
  EXPECT_EQ(testing_support::ErrorOf([&] { common::DialoguePanel(m, 40); }), "File not found");
}

// A screen for people to look at: a panel with its lines as the walking programs write them.
TEST_F(DialoguePanelTest, SnapshotShowsThePanelWithItsLines) {
  // A palette that makes the gradients easy to see: warm message rows, cool chosen answers.
  for (int i = 0; i < 22; ++i) {
    Screen().SetPaletteEntry(150 - i, 63, 63 - i, 12);
    Screen().SetPaletteEntry(30 - i, 20, 63 - i, 63);
    Screen().SetPaletteEntry(190 - i, 50 - i, 50 - i, 50 - i);
  }
  for (int i = 0; i < 16; ++i) Screen().SetPaletteEntry(64 + i, 8 + i, 6 + i, 4 + i);
  Screen().SetPaletteEntry(155, 63, 63, 63);
  Screen().SetPaletteEntry(2, 0, 20, 0);
  Screen().Clear(2);
  common::DialoguePanel(m, 40);
  auto line = [&](int k) { return static_cast<int16_t>(m.PanelTop + 2 + 10 * k); };
  common::DrawText(m, "This is the town of Fasdar.", 12, line(0), 8, 0, 150, 0, 1);
  common::DrawText(m, "Do you wish to enter?", 12, line(1), 8, 0, 150, 0, 1);
  common::DrawText(m, "Enter.", 12, line(2), 8, 0, 30, 0, 1);
  common::DrawText(m, "Boxed", 12, line(4), 8, 0, 190, 1, 0);
  common::DrawFlatText(m, "STEPS", 250, 15, 8, 9, 44, 0, 1);

  const std::filesystem::path output = ZORV_TEST_OUTPUT;
  std::filesystem::create_directories(output);
  platform::MachineState state;
  state.display = Screen();
  ASSERT_TRUE(platform::WritePng(output / "dialogue_panel.png", platform::RenderScreen(state)));
  EXPECT_EQ(Screen().Point(13, line(2)), 30);  // the top bar of the "E" of the chosen answer
  EXPECT_EQ(Screen().Point(12, line(2)), Tile(2, line(2) - m.PanelTop));
}

}  // namespace
