// What the stores, the doctor and the priest share on their screens: the tiled background, the
// texts in colour 150 with a shadow, the messages in the bottom line, the menus of lines, the
// numbers, and the order in which a sale writes its two files.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/module.h"

namespace place {

// The "title.SPR" tile over the play area in 10 x 6 copies, framed in colour 155.
void StoreBackground(common::Module& m);
// A text in colour 150 with its shadow, as every store and service screen writes.
void DrawStoreText(common::Module& m, std::string_view text, int16_t x, int16_t y);
// A message in the bottom line (y 172), then a wait for any key.
void StoreMessage(common::Module& m, std::string_view text, int16_t x = 72);

// A price or a value as the stores show it: a blank before a number that is not negative.
std::string SignedNumber(int64_t value);

struct MenuLine {
  std::string text;
  int16_t y;
};
// The lines at x 12, the one under the cursor in colour 30 and the others in 190, all drawn
// again after every poll of the keyboard; down and up move the cursor round; Enter chooses.
// Returns the index of the line chosen (the cursor starts on the first).
int16_t ChooseLine(common::Module& m, std::span<const MenuLine> lines);
inline int16_t ChooseOfTwo(common::Module& m, std::string_view first, int16_t firstY,
                           std::string_view second, int16_t secondY) {
  const MenuLine lines[] = {{std::string(first), firstY}, {std::string(second), secondY}};
  return ChooseLine(m, lines);
}

// The leader pays: its Gold less the price, written back at once. The sum is worked out wide and
// held at the 32-bit bounds, so no price can ever wrap the gold round.
void PayGold(common::Module& m, int32_t price);

// A sale rewrites two files: the leader's gold and what was bought (a count, a member's equipment,
// a member's health). As everywhere in the game, what the player gives up is written first, and
// both back to back before the next key: a stop between the two rewrites can at worst leave the
// gold paid and the goods not given, never the goods without the gold.
template <typename GiveGoods>
void PayThenGive(common::Module& m, int32_t price, GiveGoods&& giveGoods) {
  PayGold(m, price);
  giveGoods();
}

}  // namespace place
