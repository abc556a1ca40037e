// The talk of the people met inside a building (the villagers, the nurse, the workers).
#pragma once

#include "place/place.h"

namespace place {

// Shows what the person says, then draws the place's name, the screen and the walker again.
void Talk(Place& p);

}  // namespace place
