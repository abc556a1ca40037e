// The party menu that the space bar opens on the town's streets.
#pragma once

#include "town/town_state.h"

namespace town {

// Opens the party menu in its place form; MenuChoice holds the entry it was closed with.
void OpenPartyMenu(place::Place& p);

}  // namespace town
