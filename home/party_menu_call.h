// The party menu that the space bar opens on the castle's screens.
#pragma once

#include "place/place.h"

namespace home {

// Opens the party menu in its place form, in the castle's form of what it uses; MenuChoice holds
// the entry it was closed with.
void OpenPartyMenu(place::Place& p);

}  // namespace home
