// Where the dungeon's battles are fought: the screen on display and the walker on it, with the
// dungeon's tiles, its enemies by its level and its name drawn again afterwards.
#pragma once

#include "battle/battle_ground.h"
#include "dungeon/dungeon_state.h"

namespace dungeon {

battle::BattleGround DungeonGround(const Dungeon& d);

}  // namespace dungeon
