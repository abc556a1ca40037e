// The party menu that the space bar opens on the dungeon's screens: its place form, without the
// world map.
#pragma once

#include <cstdint>

#include "dungeon/dungeon_state.h"

namespace dungeon {

// MenuChoice of the place form's CANCEL entry (STATUS, ITEMS, ABILITIES, SAVE&QUIT, CANCEL): the
// walker opens the menu until it is chosen.
constexpr int16_t kPartyMenuCancel = 4;

// Opens the party menu; MenuChoice holds the entry it was closed with.
void OpenPartyMenu(Dungeon& d);

}  // namespace dungeon
