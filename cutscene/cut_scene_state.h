// The cut-scene program's own state, on top of what every program carries. One object per run:
// every field starts at zero or empty.
#pragma once

#include <cstdint>
#include <string>

#include "common/module.h"
#include "common/story_progress.h"

namespace cutscene {

struct CutScene : common::Module {
  explicit CutScene(platform::Machine& machine) : Module(machine, "CUTSCENE") {}

  // The request "CutScene.Dat": which scene, and its number.
  std::string SceneId;
  int16_t SceneNumber = 0;
  common::StoryValueTable StoryValues;
  // The dungeon named by the PlaceRequest "TownName.Dat": where the party is, or is going.
  std::string DungeonName;
  std::string ScreenPrefix;
};

}  // namespace cutscene
