// The world map viewer "Map.GAM": the overview of the world with the party's sector framed, its
// towns, manors, harbour routes and dungeons shown one at a time, and the way back to the world.
#pragma once

#include "platform/machine.h"

namespace mapview {

void Run(platform::Machine& machine);

}  // namespace mapview
