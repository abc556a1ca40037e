// Showing a scene: its picture composed unseen on a black palette, a fade in, its pages in the
// dialogue panel one key each, a fade out.
#pragma once

#include "cutscene/cut_scene_state.h"
#include "cutscene/scenes.h"

namespace cutscene {

void ShowScene(CutScene& c, const Scene& scene);
// The closing pages after the final scene.
void ShowClosing(CutScene& c);

}  // namespace cutscene
