// The abilities menu of the party menu: a member, then one of its six abilities, used on a member
// when it is a support ability that works outside battle (healing and revival).
#pragma once

#include "common/module.h"
#include "party/party_menu.h"

namespace party {

// Ends only through its Cancel entry, with AbilityChoice 6.
void AbilitiesMenu(common::Module& m, const PartyMenuForm& form);
// Uses the ability named by ChosenAbility of the member in Actor; everything but healing and
// revival is refused with a message, as is an ability that costs more AP than the actor has.
void UseAbility(common::Module& m, const PartyMenuForm& form);

}  // namespace party
