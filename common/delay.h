// The calibrated delay: the first call calibrates, later calls wait ms x 54.9 / 54 milliseconds.
#pragma once

#include <cstdint>

#include "common/module.h"

namespace common {

void Delay(Module& m, int16_t ms);

}  // namespace common
