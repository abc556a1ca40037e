#include "home/party_menu_call.h"

#include "common/dialogue.h"

namespace home {

void OpenPartyMenu(Home& h) {
  // The party menu is not built yet: say so, and close as CANCEL would, so the walk goes on.
  common::ShowMessage(h, h.Walker.y, "The party menu is not built yet.");
  h.MenuChoice = kPartyMenuCancel;
}

}  // namespace home
