// The party menu that the space bar opens on the castle's screens.
#pragma once

#include "home/home_state.h"

namespace home {

// Opens the party menu in its place form; MenuChoice holds the entry it was closed with.
void OpenPartyMenu(Home& h);

}  // namespace home
