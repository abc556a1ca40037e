// The town program "Town.GAM": one town of the world, its streets, its buildings and services.
#pragma once

#include "platform/machine.h"

namespace town {

void Run(platform::Machine& machine);

}  // namespace town
