#include "common/random.h"

#include <gtest/gtest.h>

namespace {

using common::Random;

// The seed whose next step is the given one: the generator run backwards (the multiplier is odd,
// so it has an inverse modulo 2^24).
uint32_t SeedBefore(uint32_t seed) {
  uint32_t inverse = 16598013u;
  for (int i = 0; i < 5; ++i) inverse *= 2 - 16598013u * inverse;
  return ((seed - 12820163u) * inverse) & 0xFFFFFF;
}

TEST(Random, StartsAt050000hAndStepsAsThe24BitGenerator) {
  Random random;
  EXPECT_EQ(random.Seed(), 0x050000u);
  EXPECT_DOUBLE_EQ(random.Next(), 0.7055475115776062);
  EXPECT_EQ(random.Seed(), 11837123u);
  random.Next();
  EXPECT_EQ(random.Seed(), 8949370u);
  random.Next();
  EXPECT_EQ(random.Seed(), 9722709u);
  const double value = random.Next();
  EXPECT_EQ(value, random.Seed() / 16777216.0);
  EXPECT_EQ(SeedBefore(11837123u), 0x050000u);
}

TEST(Random, ReseedReplacesBits8To23FromTheClockAsADouble) {
  Random random;
  random.Reseed(43200.5f);
  EXPECT_EQ(random.Seed(), 0x58F500u);
  EXPECT_DOUBLE_EQ(random.Next(), 0.7998010516166687);
  // The low byte stays as it was.
  random.SetSeed(0x1234AB);
  random.Reseed(43200.5f);
  EXPECT_EQ(random.Seed(), 0x58F5ABu);
  // Clock values less than 1/32 s apart at midday give the same seed.
  Random a, b;
  a.Reseed(43200.0f);
  b.Reseed(43200.02f);
  EXPECT_EQ(a.Seed(), b.Seed());
}

TEST(Random, ChoicesAreFlooredExactlyNeverInSinglePrecision) {
  struct Case {
    uint32_t drawnSeed;
    int32_t n, choice;
  };
  // In single precision 15099494 / 2^24 x 10 and 13981013 / 2^24 x 6 round up to 9 and 5.
  const Case cases[] = {{15099494, 10, 9}, {13981013, 6, 5}, {0, 6, 1},
                        {0xFFFFFF, 6, 6},  {0x800000, 2, 2}, {0x7FFFFF, 2, 1}};
  for (const Case& c : cases) {
    Random random;
    random.SetSeed(SeedBefore(c.drawnSeed));
    EXPECT_EQ(random.Choose(c.n), c.choice) << c.drawnSeed;
    EXPECT_EQ(random.Seed(), c.drawnSeed);
    random.SetSeed(SeedBefore(c.drawnSeed));
    EXPECT_EQ(random.Variation(c.n), c.choice - 1) << c.drawnSeed;
  }
}

TEST(Random, VariationsOfNegativeRangesAreFlooredToo) {
  Random random;
  random.SetSeed(SeedBefore(0x800000));  // one half
  EXPECT_EQ(random.Variation(-3), -2);   // floor(-1.5)
  random.SetSeed(SeedBefore(0));
  EXPECT_EQ(random.Variation(-3), 0);
  random.SetSeed(SeedBefore(1));
  EXPECT_EQ(random.Variation(-3), -1);
}

}  // namespace
