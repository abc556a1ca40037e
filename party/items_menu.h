// The items menu of the party menu: the party's inventory, of which the seven healing, restoring
// and reviving items (slots 0..6) can be used on a member; the other six are only shown.
#pragma once

#include "common/module.h"
#include "party/party_menu.h"

namespace party {

// Ends only through its Cancel entry, with MenuChoice 7 and NothingDone 1.
void ItemsMenu(common::Module& m, const PartyMenuForm& form);
// Uses the item named by ChosenItem on a member chosen on the right grid; one is taken from its
// count and saved at once. A cancelled choice uses nothing.
void UseItem(common::Module& m, const PartyMenuForm& form);

}  // namespace party
