/*
 * Opens the shared party menu in its world form, built from w.Battle.
 */
#include "world/party_menu_call.h"

#include "party/party_menu.h"

namespace world {

void OpenPartyMenu(World& w) {
  party::PartyMenu(w, party::PartyMenuForm::World(w.Battle));
}

}  // namespace world
