// The choosers of a party member outside battle: a cursor outline over the party's grid, moved by
// the arrow keys. `ChooseTarget` picks the member an item, ability, purchase or revival is for,
// on the right grid, and the space bar cancels it. `ChooseActor` picks the living member who
// acts, on the left grid, and cannot be cancelled.
#pragma once

#include "common/module.h"

namespace common {

// Returns with Target an acceptable member (a living one; a dead one while ReviveMode is 1), that
// member in LoadedMember and EffectPosition on its cell; or, after the space bar, with
// CancelFlag 1 and ReviveMode 0 and the outline still on the screen. The party must have been
// drawn on the right grid first (`DrawPartyRight` sets PartySize).
void ChooseTarget(Module& m);

// Returns with Actor a living member, that member in LoadedMember and EffectPosition on its cell.
// There is no way out but a living member: outside battle the leader always lives. The party
// must have been drawn on the left grid first (`DrawPartyLeft` sets PartySize).
void ChooseActor(Module& m);

}  // namespace common
