// The cut-scene requests of the dungeon: a scene tile, a boss after its battle, each writes its
// request to "CutScene.Dat" and starts the cut-scene program in place of the dungeon program.
#pragma once

#include <cstdint>
#include <string_view>

#include "dungeon/dungeon_state.h"

namespace dungeon {

[[noreturn]] void RequestCutScene(Dungeon& d, std::string_view sceneId, int16_t sceneNumber);

// The glowing mist (TileCode 38, met moving left) and the old altar (41, met moving down): the
// screen fades to black, then the scene is asked for.
[[noreturn]] void TriggerSceneDaithen2(Dungeon& d);
[[noreturn]] void TriggerSceneDaithen5(Dungeon& d);

}  // namespace dungeon
