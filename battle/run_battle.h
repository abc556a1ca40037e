// A battle: one call, from the random encounter of the world or the dungeon, or from a boss. It
// returns after a victory or an escape, with the screen map and the walker drawn again; it never
// returns when the leader dies (the defeat path leaves the program).
#pragma once

#include "battle/battle_ground.h"
#include "battle/battle_state.h"
#include "common/module.h"

namespace battle {

// The caller has set the EnemyGroup and its pictures, the hit points and EnemyAlive of exactly
// the enemies that take part; the other arrays, BattleTurn and BattlePhase are as every battle
// leaves them.
void RunBattle(common::Module& m, BattleState& b, const BattleGround& ground);

// The roll after a step onto a plain tile: one chance in eight of a random battle.
void EncounterCheck(common::Module& m, BattleState& b, const BattleGround& ground);

}  // namespace battle
