// The PartyPhase of a battle cycle: each living member in party-slot order gives one command,
// ATTACK, ABILITY, ITEMS or RUN, and it is carried out.
#pragma once

#include "battle/battle_state.h"
#include "common/module.h"

namespace battle {

// Entered with BattleTurn 1 and that member loaded. Leaves BattlePhase 1 (the enemies act next),
// 2 (every enemy is dead) or 0 (the party escaped).
void CommandMenu(common::Module& m, BattleState& b);

}  // namespace battle
