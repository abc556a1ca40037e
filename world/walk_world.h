// The world's walker: the leader's figure moved one Cell per arrow key, over the edges of the
// screen into the next sector, onto the entrances, with a roll for a battle after other steps.
#pragma once

#include <cstdint>

#include "world/world_state.h"

namespace world {

// What a world TileCode means to the walker, in the order the walker tests the classes.
enum class TileClass { Blocked, Plain, Dungeon, Harbour, Manor, Town };
TileClass ClassOfTile(int16_t code);

// Returns when the sector has changed, or after an entrance that did not hand over.
void WalkWorld(World& w);

}  // namespace world
