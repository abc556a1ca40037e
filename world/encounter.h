// The roll for a random battle after a step onto a plain tile of the world.
#pragma once

#include "world/world_state.h"

namespace world {

// One chance in eight (the draw 5 of 1..8) of a battle.
void EncounterCheck(World& w);
// The battle the roll asked for: the sector and the walker are on display again afterwards.
void FightRandomBattle(World& w);

}  // namespace world
