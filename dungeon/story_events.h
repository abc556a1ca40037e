// The two story events of the dungeons: Aboo, who tells the party where the story stands and
// sends it back to the world, and Rezmus, who opens the way on for 5000 gold. Both move the story
// on through the StoryProgressFile, whose values open the world's later gates.
#pragma once

#include "dungeon/dungeon_state.h"

namespace dungeon {

// TileCode 40, met moving down. Always starts "Zorv.GAM".
[[noreturn]] void AbooEvent(Dungeon& d);
// TileCode 44, met moving right. Returns to the walker unless the deal is made.
void RezmusEvent(Dungeon& d);

// Rezmus' price, from the leader's Gold, the party's.
inline constexpr int32_t kRezmusPrice = 5000;

}  // namespace dungeon
