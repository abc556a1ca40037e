#include "town/party_menu_call.h"

#include "party/party_menu.h"

namespace town {

void OpenPartyMenu(Town& t) {
  party::PartyMenu(t, party::PartyMenuForm::Town());
}

}  // namespace town
