// The party menu on the streets of a town and on the castle's screens. The menu leaves its picture
// behind: after each entry the place is drawn again and the menu opened over it once more, until it
// is closed with its CANCEL entry; then the walker is drawn where it stands.
#pragma once

#include <cstdint>

#include "place/place.h"

namespace place {

// openMenu opens the program's form of the menu and leaves MenuChoice the entry it was closed
// with; cancelEntry is that form's CANCEL.
void UsePartyMenu(Place& p, void (*openMenu)(Place& p), int16_t cancelEntry);

}  // namespace place
