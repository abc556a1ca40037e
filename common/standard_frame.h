// The frame around the play area of every walking screen: ten nested outlines in colours 38..47
// from the outside in, then a black one at (11, 11)-(310, 190).
#pragma once

#include "common/module.h"

namespace common {

void DrawStandardFrame(Module& m);

}  // namespace common
