// The roll for a random battle after a step onto the floor of a dungeon screen.
#pragma once

#include "dungeon/dungeon_state.h"

namespace dungeon {

// One chance in eight of a battle; afterwards the screen and the walker are on display again.
void EncounterCheck(Dungeon& d);

}  // namespace dungeon
