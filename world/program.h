// The world program "Zorv.GAM": the hub the other programs hand back to.
#pragma once

#include "platform/machine.h"

namespace world {

void Run(platform::Machine& machine);

}  // namespace world
