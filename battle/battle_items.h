// The ITEMS command: the party's 13 inventory slots on three pages of the command column, and the
// item chosen used.
#pragma once

#include "battle/battle_state.h"
#include "common/module.h"

namespace battle {

// With the acting member loaded and the inventory read. Leaves NothingDone, CancelFlag and
// AllCancelled for the command menu.
void BattleItemsMenu(common::Module& m, BattleState& b);
// The item named by ChosenItem used by the acting member; one taken from its count for each use.
void UseBattleItem(common::Module& m, BattleState& b);

}  // namespace battle
