// The hand-over files of the world program. "TownName.Dat" tells the next program which place to
// show: a town's name; a castle's caption and screen stem; a dungeon's name, screen prefix and
// level. "CutScene.Dat" asks the cut-scene program for a scene. Each is one line, rewritten whole.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/module.h"

namespace common {

void WriteTownRequest(Module& m, std::string_view townName);
void WriteHomeRequest(Module& m, std::string_view caption, std::string_view screenStem);
void WriteDungeonRequest(Module& m, std::string_view dungeonName, std::string_view screenPrefix,
                         int16_t dungeonLevel);
void WriteCutSceneRequest(Module& m, std::string_view sceneId, int16_t sceneNumber);

}  // namespace common
