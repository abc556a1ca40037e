#include "home/party_menu_call.h"

#include "party/party_menu.h"

namespace home {

void OpenPartyMenu(Home& h) {
  party::PartyMenu(h, party::PartyMenuForm::Home);
}

}  // namespace home
