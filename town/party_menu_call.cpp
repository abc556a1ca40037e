#include "town/party_menu_call.h"

#include "common/dialogue.h"

namespace town {

void OpenPartyMenu(Town& t) {
  // The party menu is not built yet: say so, and close as CANCEL would, so the walk goes on.
  common::ShowMessage(t, t.Walker.y, "The party menu is not built yet.");
  t.MenuChoice = kPartyMenuCancel;
}

}  // namespace town
