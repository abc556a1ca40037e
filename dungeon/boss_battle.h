// A boss's battle: the boss alone in enemy slot 1, from its record in "Boss.ene".
#pragma once

#include "dungeon/bosses.h"
#include "dungeon/dungeon_state.h"

namespace dungeon {

// Returns after a victory or a flight; the leader's death leaves the program.
void FightBoss(Dungeon& d, const BossEncounter& boss);

}  // namespace dungeon
