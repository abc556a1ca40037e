// The cut-scene program's course: the request, the story's progress moved on, the scene shown,
// and the next program started (or, after the last scene, the end of the game).
#pragma once

#include "cutscene/cut_scene_state.h"

namespace cutscene {

// Reads SceneId and SceneNumber from "CutScene.Dat".
void ReadCutSceneRequest(CutScene& c);
// Never returns: it hands over to the next program or ends the game.
[[noreturn]] void CutSceneMain(CutScene& c);

}  // namespace cutscene
