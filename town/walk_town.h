// The town's walker: the leader's figure moved one cell per arrow key over the streets, into the
// buildings, and off any edge of the map back to the world.
#pragma once

#include <cstdint>

#include "town/town_state.h"

namespace town {

// True for a TileCode the walker may step onto on the town map: 1..27 and 36..47.
bool WalkableInTown(int16_t code);

// The walker loop on the town map. Never returns: a step off an edge starts "Zorv.gam".
void WalkTown(Town& t);

}  // namespace town
