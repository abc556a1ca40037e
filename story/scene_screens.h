// What the scenes are drawn with: the castle's screens inside the frame, the doctor standing in
// the king's room, the scene texts and the captions on a black screen.
#pragma once

#include <initializer_list>
#include <string_view>

#include "story/story_state.h"

namespace story {

// The StandardFrame, then the MapFile's tiles from the SceneTileSet.
void LoadScreen(Story& s, std::string_view fileName);
// The doctor's tile (code 64 of the SceneTileSet) at (100, 40), by the king's bed.
void DrawDoctor(Story& s);
// The pages SceneName and ScenePages ask for, in the panel the walker's y chooses; the
// CurrentMapFile is drawn again afterwards, without the figures.
void ShowSceneText(Story& s);
// A cleared screen with the lines in a dialogue panel, which the walker's y (10 for every
// caption) puts in the middle of the screen.
void ShowCaption(Story& s, std::initializer_list<std::string_view> lines);

}  // namespace story
