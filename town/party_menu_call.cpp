/*
 * Opens the shared party menu with the form made for towns.
 */
#include "town/party_menu_call.h"

#include "party/party_menu.h"

namespace town {

void OpenPartyMenu(place::Place& p) {
  party::PartyMenu(p, party::PartyMenuForm::Town());
}

}  // namespace town
