/*
 * Checks SlotAfter on six slots numbered from 1 in rows of two: left and right step by one through
 * all six and wrap, while up and down step by two within a column.
 */
#include "common/slot_grid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "common/keys.h"

namespace {

TEST(SlotGridTest, TheCursorWrapsInsideItsColumnAndWalksTheCellsInOrder) {
  using common::kDownKey, common::kLeftKey, common::kRightKey, common::kUpKey;
  struct Case {
    int16_t from;
    std::string_view key;
    int16_t to;
  };
  const Case cases[] = {
      {2, kRightKey, 3}, {6, kRightKey, 1}, {1, kLeftKey, 6}, {4, kLeftKey, 3}, {1, kUpKey, 5},
      {2, kUpKey, 6},    {3, kUpKey, 1},    {5, kDownKey, 1}, {6, kDownKey, 2}, {1, kDownKey, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(common::SlotAfter(c.from, c.key), c.to) << c.from;
}

}  // namespace
