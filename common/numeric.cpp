/*
 * Rounds reals first and checks the range afterwards: 32767.4 becomes 32767, but 32767.5 rounds to
 * 32768 and throws.
 */
#include "common/numeric.h"

#include "platform/runtime_error.h"

namespace common {

int16_t RealToInt16(double value) {
  double rounded = RoundHalfEven(value);
  // Negated so that a NaN, which fails both comparisons, throws too.
  if (!(rounded >= -32768.0 && rounded <= 32767.0)) throw platform::RuntimeError("Overflow");
  return static_cast<int16_t>(rounded);
}

int32_t RealToInt32(double value) {
  double rounded = RoundHalfEven(value);
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
    throw platform::RuntimeError("Overflow");
  return static_cast<int32_t>(rounded);
}

}  // namespace common
