// A game folder holding everything the start program reads: the opening pictures and palettes, a
// character table of real stems, the six characters' sheets and figures, three save slots and
// the two programs it hands over to. A headless machine plays a key script over it, either the
// whole program as the game starts it or one routine on a prepared start-program state.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "tests/support/headless_game_test.h"
#include "title/title.h"

namespace title_test {

// The names of the characters in the table; 7..17 are "Extra<k>".
std::string CharacterName(int k);
// The stems a new game writes its MemberFiles under, by CharacterNumber.
std::string CharacterStem(int k);
// Colours of the pictures: character k's figure, the title tile, the title background.
constexpr uint8_t FigureColour(int k) {
  return static_cast<uint8_t>(100 + k);
}
constexpr uint8_t kTileColour = 20, kBackgroundColour = 5;
// The first line of page p of character k's StatSheet, and of its SkillSheet.
std::string StatHeading(int k, int p);
std::string SkillHeading(int k);

// The bytes of a PalettePicture whose pixels are all `pixel` and whose palette entry i is
// (i % 64, 63 - i % 64, (i / 4) % 64), cut to `size` bytes when given.
std::string PalettePicture(uint8_t pixel, size_t size = 7 + 64000 + 768);

class TitleTest : public testing_support::HeadlessGameTest<> {
 protected:
  TitleTest();

  // The whole program from its start, as the game starts it; returns the exit code.
  int RunGame(std::string_view keyScript);
  // A start-program state over a fresh machine, with the character table, the tiles and the game
  // palette loaded as the title screen leaves them.
  title::Title& Prepare(std::string_view keyScript);
  // Slot n led by character k (0: empty), with the leader's MemberFile under its stem.
  void WriteSlot(int n, int leader, int16_t hp = 25, int16_t ap = 9, int16_t level = 2,
                 int32_t exp = 140);

 private:
  std::unique_ptr<title::Title> t_;
};

}  // namespace title_test
