#include "world/party_menu_call.h"

#include "common/dialogue.h"

namespace world {

void OpenPartyMenu(World& w) {
  // The party menu is not built yet: say so, and close as CANCEL would, so the walk goes on.
  common::ShowMessage(w, w.WorldPosition.y, "The party menu is not built yet.");
  w.MenuChoice = kPartyMenuCancel;
}

}  // namespace world
