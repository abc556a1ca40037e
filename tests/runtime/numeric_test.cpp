/*
 * Pins down how the numeric helpers treat values at and beyond the ends of their range: the Wrap
 * functions keep the low bits, the Saturate functions stop at the nearest end, and the RealToInt
 * functions round half to even first and then raise Overflow if the result does not fit.
 */
#include "common/numeric.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/error_text.h"

namespace {

using testing_support::ErrorOf;

TEST(Numeric, RealsRoundToTheNearestIntegerTiesToEven) {
  // 105 x 1.9f lies just under 199.5 and gives 199, where an exact 199.5 would go to 200. 1e15 +
  // 0.5 is exact in a double, so it is a real tie.
  const std::pair<double, double> cases[] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {3.5, 4},
      {-0.5, 0},
      {-1.5, -2},
      {-2.5, -2},
      {2.4, 2},
      {2.6, 3},
      {-2.6, -3},
      {7.0, 7},
      {1e15 + 0.5, 1e15},
      // The factor of a level-up is a single-precision real: 25 x 1.7f is 42.50000119..., so 43.
      {25 * static_cast<double>(1.7f), 43},
      {105 * static_cast<double>(1.9f), 199}};
  for (auto [value, rounded] : cases) EXPECT_EQ(common::RoundHalfEven(value), rounded) << value;
}

TEST(Numeric, SixteenAndThirtyTwoBitIntegersWrap) {
  EXPECT_EQ(common::Wrap16(32767 + 1), -32768);
  EXPECT_EQ(common::Wrap16(6 * 6025), 36150 - 65536);
  EXPECT_EQ(common::Wrap16(-32769), 32767);
  EXPECT_EQ(common::Wrap16(65536 + 5), 5);
  EXPECT_EQ(common::Wrap32(2147483647LL + 1), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(common::Wrap32(-2147483649LL), 2147483647);
}

TEST(Numeric, SaturatingStopsAtTheEndsOfTheRange) {
  EXPECT_EQ(common::Saturate16(40000), 32767);
  EXPECT_EQ(common::Saturate16(-40000), -32768);
  EXPECT_EQ(common::Saturate16(-7), -7);
  // The low 32 bits of 2^40 are all zero, so wrapping instead of stopping would give 0.
  EXPECT_EQ(common::Saturate32(int64_t{1} << 40), 2147483647);
  EXPECT_EQ(common::Saturate32(-(int64_t{1} << 40)), std::numeric_limits<int32_t>::min());
}

TEST(Numeric, ARealStoredIntoAnIntegerThatCannotHoldItIsOverflow) {
  EXPECT_EQ(common::RealToInt16(32767.4), 32767);
  EXPECT_EQ(common::RealToInt16(-32768.5), -32768);  // the tie goes to the even -32768
  EXPECT_EQ(common::RealToInt32(-2.5), -2);
  // 32767.5 is a tie that rounds to the even 32768, one past the top, while 32767.4 above still
  // fits.
  EXPECT_EQ(ErrorOf([] { common::RealToInt16(32767.5); }), "Overflow");
  EXPECT_EQ(ErrorOf([] { common::RealToInt16(-32769); }), "Overflow");
  EXPECT_EQ(ErrorOf([] { common::RealToInt32(2147483647.5); }), "Overflow");
  EXPECT_EQ(ErrorOf([] { common::RealToInt32(std::numeric_limits<double>::quiet_NaN()); }),
            "Overflow");
  EXPECT_EQ(ErrorOf([] { common::RealToInt32(std::numeric_limits<double>::infinity()); }),
            "Overflow");
}

}  // namespace
