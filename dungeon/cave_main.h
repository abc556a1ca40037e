// The dungeon program's start-up and main loop.
#pragma once

#include "dungeon/dungeon_state.h"

namespace dungeon {

// Starts on screen 95, Cell 54, and draws screen after screen until a hand-over ends the program.
void CaveMain(Dungeon& d);

}  // namespace dungeon
