#include <gtest/gtest.h>

#include <string>

#include "tests/support/screen_text.h"
#include "tests/title/title_fixture.h"
#include "title/title.h"

namespace {

using testing_support::ShowsText;
using title_test::FigureColour;
using title_test::SkillHeading;
using title_test::StatHeading;
using title_test::TitleTest;

struct Selection {
  const char* keys;
  int character;
  int page;
  int chosen;  // 0 while still choosing
};

void PrintTo(const Selection& s, std::ostream* out) {
  *out << '"' << s.keys << '"';
}

class SelectionKeys : public TitleTest, public ::testing::WithParamInterface<Selection> {};

TEST_P(SelectionKeys, ChangeCharacterAndPageWithWrapping) {
  const Selection& s = GetParam();
  title::Title& t = Prepare(s.keys);
  t.ShownCharacter = 1;
  Runs([&] { title::SelectCharacter(t); });
  EXPECT_EQ(t.ShownCharacter, s.character);
  EXPECT_EQ(t.StatLines[1], StatHeading(s.character, s.page));
  EXPECT_EQ(t.SkillLines[1], SkillHeading(s.character));
  EXPECT_EQ(t.ChosenCharacter, s.chosen);
  if (s.chosen != 0) return;  // the slot choice is on screen now
  EXPECT_EQ(Screen().Point(26, 25), FigureColour(s.character));
  EXPECT_TRUE(ShowsText(Screen(), StatHeading(s.character, s.page), 44, 15, 150));
  EXPECT_TRUE(ShowsText(Screen(), SkillHeading(s.character), 163, 15, 150));
  EXPECT_TRUE(ShowsText(Screen(), std::to_string(s.page), 1, 170, 140));
  EXPECT_TRUE(ShowsText(Screen(), "\x1E", 1, 160, 140));
  EXPECT_TRUE(ShowsText(Screen(), "\x1F", 1, 180, 140));
}

INSTANTIATE_TEST_SUITE_P(
    Selection, SelectionKeys,
    ::testing::Values(Selection{"", 1, 1, 0}, Selection{"right", 2, 1, 0},
                      Selection{"left", 6, 1, 0},
                      Selection{"right right right right right right", 1, 1, 0},
                      // A new character always starts on its first page.
                      Selection{"down down right", 2, 1, 0},
                      // Character 2 has four pages, character 6 two, the hero three.
                      Selection{"right down down down", 2, 4, 0},
                      Selection{"right down down down down", 2, 1, 0},
                      Selection{"right up", 2, 4, 0}, Selection{"left down down", 6, 1, 0},
                      Selection{"left up", 6, 2, 0}, Selection{"up", 1, 3, 0},
                      // Enter chooses the character on screen whatever page is shown.
                      Selection{"right right down enter", 3, 2, 3}));

TEST_F(TitleTest, RedrawBlotsOutTheOldPageNumber) {
  title::Title& t = Prepare("down");
  t.ShownCharacter = 1;
  Runs([&] { title::SelectCharacter(t); });
  // The blot is an 8 x 8 box in colour 1 under the new number.
  EXPECT_EQ(Screen().Point(1, 170), 1);
  EXPECT_EQ(Screen().Point(8, 177), 1);
  EXPECT_TRUE(ShowsText(Screen(), "2", 1, 170, 140));
}

TEST_F(TitleTest, CancelOfTheSlotChoiceReturnsFromTheSelection) {
  const auto before = Files();
  title::Title& t = Prepare("left enter up enter");
  t.ShownCharacter = 1;
  // Had it gone on polling, the used-up key script would end the run here.
  title::SelectCharacter(t);
  EXPECT_EQ(t.ChosenCharacter, 6);
  EXPECT_EQ(Files(), before);
}

}  // namespace
