// The town, manor and harbour entrances of the world.
#pragma once

#include "world/world_state.h"

namespace world {

// Each returns only when it does not hand over; the sector is then drawn again.
void EnterTown(World& w);
void EnterManor(World& w);
void EnterHarbour(World& w);
void NotEnoughGold(World& w);

}  // namespace world
