// The pages of the cut-scene program: one text for each scene between the dungeons and the
// closing pages at the end of the story.
#pragma once

#include <vector>

#include "content/tables/scene_texts.h"

namespace content {

const std::vector<SceneText>& CutSceneTexts();

}  // namespace content
