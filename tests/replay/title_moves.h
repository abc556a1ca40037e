// The start program as a player goes through it: the two opening pictures, the title menu, the
// hero chosen for a new game in a slot, or a saved game continued.
#pragma once

#include "tests/replay/player.h"

namespace replay {

// BEGIN GAME with the hero in the given slot: the story program starts.
void BeginGame(Player& p, int slot);
// CONTINUE with the given slot: the world program starts.
void ContinueGame(Player& p, int slot);

}  // namespace replay
