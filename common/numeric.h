// The game's number rules: 16- and 32-bit integers that wrap, reals stored into integers rounded
// to the nearest, ties to even. Every wrap or saturation goes through these, never through signed
// overflow.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace common {

// Nearest integer, ties to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline double RoundHalfEven(double value) {
  double floor = std::floor(value);
  double fraction = value - floor;
  if (fraction > 0.5) return floor + 1;
  if (fraction < 0.5) return floor;
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

inline int16_t Wrap16(int64_t value) {
  return static_cast<int16_t>(static_cast<uint16_t>(value));
}
inline int32_t Wrap32(int64_t value) {
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

inline int16_t Saturate16(int64_t value) {
  if (value > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  if (value < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  return static_cast<int16_t>(value);
}

inline int32_t Saturate32(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// A real stored into a 16-bit integer: rounded ties to even; "Overflow" when it does not fit.
int16_t RealToInt16(double value);
int32_t RealToInt32(double value);

}  // namespace common
