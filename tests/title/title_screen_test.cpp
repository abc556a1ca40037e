/*
 * Checks the way from the opening pictures through the title menu to the quit screen, either with
 * ShowPicture alone on a prepared state or with the whole program under a key script. The exit
 * code tells how a run ended: 3 when the script ran out while the program still wanted a key, 0
 * when it quit by itself. What is on screen at that point is then compared with the fixture's
 * colours.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/pictures.h"
#include "tests/support/error_text.h"
#include "tests/support/screen_text.h"
#include "tests/title/title_fixture.h"
#include "title/title.h"

namespace {

using testing_support::ShowsText;
using title_test::kBackgroundColour;
using title_test::TitleTest;

TEST_F(TitleTest, ShowPictureFadesInWithThePicturesOwnPalette) {
  title::Title& t = Prepare("");
  title::ShowPicture(t, "Logo.Pic");
  // 63 and 64 lie on both sides of the wrap in red and green: entry 63 is (63, 0, 15), entry 64 is
  // (0, 63, 16).
  for (int i : {0, 1, 63, 64, 200, 255}) {
    const platform::PaletteEntry expected{static_cast<uint8_t>(i % 64),
                                          static_cast<uint8_t>(63 - i % 64),
                                          static_cast<uint8_t>((i / 4) % 64)};
    EXPECT_EQ(Screen().GetPaletteEntry(i), expected) << "entry " << i;
    EXPECT_EQ(t.SavedPalette[i],
              (std::array<int16_t, 3>{expected.red, expected.green, expected.blue}));
  }
  EXPECT_EQ(Screen().Point(0, 0), 11);
  EXPECT_EQ(Screen().Point(319, 199), 11);
}

TEST_F(TitleTest, PalettePictureWithoutItsWholePaletteStops) {
  // One byte short of the 768 palette bytes: the blue of entry 255 is missing.
  folder.Write("Logo.Pic", title_test::PalettePicture(11, 7 + 64000 + 767));
  title::Title& t = Prepare("");
  EXPECT_EQ(testing_support::ErrorOf([&] { title::ShowPicture(t, "Logo.Pic"); }),
            "Input past end of file");
}

TEST_F(TitleTest, OpeningPicturesLeadToTheTitleInTheGamePalette) {
  // A key for each opening picture, one the menu ignores (it draws on every pass); the run ends
  // in the title menu.
  EXPECT_EQ(RunGame("enter enter space"), 3);
  EXPECT_EQ(Screen().Point(5, 5), kBackgroundColour);
  // The palette of Presents.LP would give (10, 53, 2) here, so this shows that the game palette
  // has replaced it.
  EXPECT_EQ(Screen().GetPaletteEntry(10), (platform::PaletteEntry{6, 30, 10}));  // from Game.pal
  // Colour 30 marks the selected entry and 190 the others.
  EXPECT_TRUE(ShowsText(Screen(), "BEGIN GAME", 18, 150, 30));
  EXPECT_TRUE(ShowsText(Screen(), "CONTINUE", 18, 160, 190));
  EXPECT_TRUE(ShowsText(Screen(), "DELETE GAME", 18, 170, 190));
  EXPECT_TRUE(ShowsText(Screen(), "QUIT GAME", 18, 180, 190));
}

struct TitleChoice {
  const char* keys;  // after the two opening pictures
  bool quits;        // else BEGIN GAME opens the selection
};

void PrintTo(const TitleChoice& choice, std::ostream* out) {
  *out << '"' << choice.keys << '"';
}

class TitleMenuKeys : public TitleTest, public ::testing::WithParamInterface<TitleChoice> {};

TEST_P(TitleMenuKeys, WrapAtBothEndsAndIgnoreOtherKeys) {
  const TitleChoice& choice = GetParam();
  const int exitCode = RunGame(std::string("enter enter ") + choice.keys);
  if (choice.quits) {
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(Machine().Text().Contents(), "Zorv Dravimor\n");
  } else {
    EXPECT_EQ(exitCode, 3);
    EXPECT_TRUE(ShowsText(Screen(), "SELECT YOUR CHARACTER", 70, 1, 30));
  }
}

// With four entries, one Up or three Downs from BEGIN GAME reach QUIT GAME, and four either way
// come back. The last row types H and character 80, P, as plain letters: they match the second
// codes of Up and Down but move nothing without the leading 0.
INSTANTIATE_TEST_SUITE_P(
    Title, TitleMenuKeys,
    ::testing::Values(TitleChoice{"enter", false}, TitleChoice{"up enter enter", true},
                      TitleChoice{"down down down enter enter", true},
                      TitleChoice{"down down down down enter", false},
                      TitleChoice{"up up up up enter", false},
                      TitleChoice{"ext:104 enter enter", true},  // Alt+F1 gives (0, 'h'): Up
                      TitleChoice{"ext:112 ext:112 ext:112 enter enter", true},
                      TitleChoice{"text:H left right space esc chr:80 enter", false}));

TEST_F(TitleTest, QuitScreenShowsTheTitleLineInYellowAndWaitsForAKey) {
  EXPECT_EQ(RunGame("enter enter up enter"), 3);  // no key left for the quit screen
  EXPECT_EQ(Machine().Mode(), platform::ScreenMode::Text);
  EXPECT_EQ(Machine().Text().Contents(), "Zorv Dravimor\n");
  EXPECT_EQ(Machine().Text().At(0, 0).colour, 14);
  // The title line has 13 characters, so column 12 is its last.
  EXPECT_EQ(Machine().Text().At(0, 12).colour, 14);
  EXPECT_EQ(Machine().Text().At(0, 12).character, 'r');
}

}  // namespace
