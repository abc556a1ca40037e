// The town program's start-up and its main loop.
#pragma once

#include "town/town_state.h"

namespace town {

// Brings the slot into memory and writes it back (every party member's file), prepares the
// screen and shows the town named by the PlaceRequest with the walker on cell 54. Ends only by a
// hand-over or the end of the game.
void TownMain(Town& t);
// Reads the town's name from the PlaceRequest, names its MapFile and draws the caption.
void LoadTownName(Town& t);

}  // namespace town
