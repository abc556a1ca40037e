// A dungeon's hundred screen maps as the game folder holds them, for the player's routes to the
// tile of a story event, a scene or a boss and back out (tests/support/dungeon_routes.h).
#pragma once

#include <string>

#include "platform/game_folder.h"
#include "tests/support/dungeon_routes.h"

namespace replay {

using Room = testing_support::DungeonRoom;
using testing_support::DungeonLeg;
using testing_support::DungeonMaps;
using testing_support::DungeonRoute;

// The screens "<prefix>00.MAP" to "<prefix>99.MAP"; a screen without its file is one the walker
// is never led onto.
DungeonMaps ReadDungeonAtlas(const platform::GameFolder& files, const std::string& screenPrefix);

}  // namespace replay
