// The rewards of a won battle, written on the victory picture: the gold to the leader, the
// experience to every living member, and the levels it brings.
#pragma once

#include "battle/battle_state.h"
#include "common/module.h"

namespace battle {

void BattleRewards(common::Module& m, const BattleState& b);

}  // namespace battle
