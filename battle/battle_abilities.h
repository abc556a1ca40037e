// The ABILITY command: the acting member's six abilities listed in the command column, and the
// one chosen used.
#pragma once

#include "battle/battle_state.h"
#include "common/module.h"

namespace battle {

// With the acting member loaded and its ability names read. Leaves UsedName, NothingDone,
// CancelFlag and AllCancelled for the command menu.
void BattleAbilityMenu(common::Module& m, BattleState& b);
// The ability named by ChosenAbility used by the acting member.
void UseBattleAbility(common::Module& m, BattleState& b);

}  // namespace battle
