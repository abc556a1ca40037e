// Showing a scene: its picture composed unseen on a black palette, a fade in, its pages in the
// dialogue panel one key each, a fade out.
#pragma once

#include <cstdint>
#include <string_view>

#include "cutscene/cut_scene_state.h"
#include "cutscene/scenes.h"

namespace cutscene {

void ShowScene(CutScene& c, const Scene& scene);
// The closing pages after the final scene.
void ShowClosing(CutScene& c);
// The pages of stem + ".TXT", five lines each, in the panel on the half of the screen the walker
// (whose figure's top is walkerY) is not in; each page waits for a key.
void ShowScenePages(CutScene& c, std::string_view stem, int16_t pages, int16_t walkerY);

}  // namespace cutscene
