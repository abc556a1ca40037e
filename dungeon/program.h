// The dungeon program "Cave.GAM": one dungeon of a hundred screens, entered from the world's gate.
#pragma once

#include "platform/machine.h"

namespace dungeon {

void Run(platform::Machine& machine);

}  // namespace dungeon
