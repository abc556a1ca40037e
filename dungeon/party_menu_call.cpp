#include "dungeon/party_menu_call.h"

namespace dungeon {

void OpenPartyMenu(Dungeon& d) {
  party::PartyMenu(d, party::PartyMenuForm::Dungeon);
}

}  // namespace dungeon
