// The world's lookups in the place tables. A lookup reads the records in file order up to the
// table's count and stops at the first whose WorldPosition is the walker's; when none matches, the
// last record read stays in effect.
#pragma once

#include "world/world_state.h"

namespace world {

// Each sets the World's record of its table from the entry at the WorldPosition.
void FindTown(World& w);
void FindManor(World& w);
void FindHarbour(World& w);
void FindDungeon(World& w);

}  // namespace world
