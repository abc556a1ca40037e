// The world program's start-up and its sector loop.
#pragma once

#include "world/world_state.h"

namespace world {

// Brings the slot into memory and writes it back, prepares the screen, then shows sector after
// sector for the walker. Ends only by a hand-over or the end of the game.
void WorldMain(World& w);
// The character table "Init.DAT" and the names of the 238 sector MapFiles.
void LoadWorldTables(World& w);
// CurrentMapFile := the MapFile of the WorldPosition's sector.
void SetWorldScreen(World& w);

}  // namespace world
