// The party menu that the space bar opens on the world map.
#pragma once

#include <cstdint>

#include "party/party_menu.h"
#include "world/world_state.h"

namespace world {

// MenuChoice of the world form's CANCEL entry: the walker opens the menu until it is chosen.
constexpr int16_t kPartyMenuCancel = party::kWorldMenuCancel;

// Opens the party menu; MenuChoice holds the entry it was closed with.
void OpenPartyMenu(World& w);

}  // namespace world
