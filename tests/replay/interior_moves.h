// Inside a building of a town or the castle, as the interior walkers walk them: from cell 54 up
// to the doctor, the priest or the storekeeper, the service, and out again over the border; and
// the doctor's and the priest's services themselves, the same in both places.
#pragma once

#include <functional>

#include "place/interior.h"
#include "place/place.h"
#include "tests/replay/grid_routes.h"
#include "tests/replay/player.h"

namespace replay {

// Called right after the step onto the building's tile; returns with the walker back on it.
void ServeInside(Player& p, const std::string& interiorMap, const place::PlaceForm& form,
                 place::InteriorCell figure, const std::function<void()>& service);

// The doctor heals the living (the player calls only while the gold pays for it).
void SeeDoctor(Player& p);
// The priest brings back each dead member.
void SeePriest(Player& p);

}  // namespace replay
