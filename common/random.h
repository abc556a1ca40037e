// The game's random generator: a 24-bit linear congruential generator, seed 050000h at every
// program start, reseeded from the clock before most draws.
#pragma once

#include <cstdint>

namespace common {

class Random {
 public:
  static constexpr uint32_t kStartSeed = 0x050000;

  // The next value in [0, 1).
  double Next();
  // A choice among n: floor(random x n) + 1, computed exactly (never in single precision, which
  // rounds some products up to the next integer).
  int32_t Choose(int32_t n) { return Variation(n) + 1; }
  // A variation of the damage and hit rules: floor(random x n).
  int32_t Variation(int32_t n);
  // Replaces bits 8..23 of the seed by the exclusive or of the two high 16-bit words of the clock
  // value taken as a 64-bit real.
  void Reseed(float secondsSinceMidnight);

  uint32_t Seed() const { return seed_; }
  void SetSeed(uint32_t seed) { seed_ = seed & 0xFFFFFF; }

 private:
  void Step() { seed_ = (seed_ * 16598013u + 12820163u) & 0xFFFFFF; }
  uint32_t seed_ = kStartSeed;
};

}  // namespace common
