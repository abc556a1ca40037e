// The dungeon's walker: the leader's figure moved one Cell per arrow key, over the screen edges
// and through stairs and doors to the neighbouring screens, out of the dungeon below its bottom
// row, into its events, bosses and scenes, with a roll for a battle after other steps.
#pragma once

#include "dungeon/dungeon_state.h"

namespace dungeon {

// Returns when the screen has changed (over an edge or through a passage).
void WalkDungeon(Dungeon& d);

}  // namespace dungeon
