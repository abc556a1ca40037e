/*
 * Fixes the party menu to its Home form, so WalkHome can pass one function's address.
 */
#include "home/party_menu_call.h"

#include "party/party_menu.h"

namespace home {

void OpenPartyMenu(place::Place& p) {
  party::PartyMenu(p, party::PartyMenuForm::Home());
}

}  // namespace home
