// The rewards of a won battle, written on the victory picture: the gold to the leader, the
// experience to every living member, and the levels it brings.
#pragma once

#include <cstdint>

#include "battle/battle_state.h"
#include "common/module.h"

namespace battle {

// With the victory picture faded in. Every member of the party is written back.
void BattleRewards(common::Module& m, const BattleState& b);
// The loaded member raised level by level while its Exp reaches NextExp; the caller saves it.
void LevelUp(common::Module& m);

// The integer nearest to nextExp x factor (the factor as its 32-bit real), an exact half to the
// even neighbour, computed exactly; beyond the 32-bit range it stays at the range's end.
int32_t ScaledNextExp(int32_t nextExp, float factor);

}  // namespace battle
