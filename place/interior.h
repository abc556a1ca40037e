// Walking inside a building: the walker enters on cell 54 whatever side it came from, bumps into
// the doctor, the priest, the storekeeper and the people to be served, and leaves by any border
// cell back onto the building's cell. The space bar does nothing in here.
#pragma once

#include <cstdint>

#include "place/place.h"

namespace place {

// What a move onto a cell of this code does inside a building.
enum class InteriorCell { Walk, Refused, Doctor, Priest, Storekeeper, Person };
InteriorCell InteriorCellOf(const PlaceForm& form, int16_t code);

// Returns when the walker has left, with its outdoor cell and position back and CurrentMapFile
// the outdoor map again.
void WalkInterior(Place& p);

}  // namespace place
