#include "dungeon/party_menu_call.h"

namespace dungeon {

void OpenPartyMenu(Dungeon& d) {
  // Items and abilities used here take the battle's form of the effects, on the dungeon's battle
  // state.
  party::PartyMenu(d, party::PartyMenuForm::Dungeon(d.Battle));
}

}  // namespace dungeon
