#include "dungeon/party_menu_call.h"

#include "common/dialogue.h"

namespace dungeon {

void OpenPartyMenu(Dungeon& d) {
  // The party menu is not built yet: say so, and close as CANCEL would, so the walk goes on.
  common::ShowMessage(d, d.Walker.y, "The party menu is not built yet.");
  d.MenuChoice = kPartyMenuCancel;
}

}  // namespace dungeon
