// The party menu that the space bar opens on the dungeon's screens: its place form, without the
// world map.
#pragma once

#include <cstdint>

#include "dungeon/dungeon_state.h"
#include "party/party_menu.h"

namespace dungeon {

// MenuChoice of the place form's CANCEL entry: the walker opens the menu until it is chosen.
constexpr int16_t kPartyMenuCancel = party::kPlaceMenuCancel;

// Opens the party menu; MenuChoice holds the entry it was closed with.
void OpenPartyMenu(Dungeon& d);

}  // namespace dungeon
