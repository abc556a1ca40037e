// The cut-scene program "CutScene.GAM": the story's scenes between the dungeons, asked for by the
// request "CutScene.Dat" that the world and the dungeons write before they start it.
#pragma once

#include "platform/machine.h"

namespace cutscene {

void Run(platform::Machine& machine);

}  // namespace cutscene
