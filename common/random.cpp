#include "common/random.h"

#include <bit>

namespace common {

double Random::Next() {
  Step();
  return seed_ / 16777216.0;
}

int32_t Random::Variation(int32_t n) {
  Step();
  // seed / 2^24 x n, floored: exact in 64-bit integers for every n, negative ones included.
  int64_t product = static_cast<int64_t>(seed_) * n;
  return static_cast<int32_t>(product >= 0 ? product >> 24 : -((-product + 0xFFFFFF) >> 24));
}

void Random::Reseed(float secondsSinceMidnight) {
  uint64_t bits = std::bit_cast<uint64_t>(static_cast<double>(secondsSinceMidnight));
  uint32_t mixed = static_cast<uint32_t>(((bits >> 48) ^ (bits >> 32)) & 0xFFFF);
  seed_ = (seed_ & 0xFF) | (mixed << 8);
}

}  // namespace common
