/*
 * Draws the story's scenes by passing fields of the shared state to the common routines, so the
 * scene's name, pages, map file and the walker's y must be set before its text is shown.
 */
#include "story/scene_screens.h"

#include "common/dialogue.h"
#include "common/pictures.h"
#include "common/scene_text.h"
#include "common/screen_maps.h"
#include "common/standard_frame.h"
#include "common/text.h"
#include "place/tile_sets.h"

namespace story {

void LoadScreen(Story& s, std::string_view fileName) {
  // A caption has cleared the frame with the rest of the screen; every scene brings it back.
  common::DrawStandardFrame(s);
  common::LoadScreen(s, fileName, place::LoadSceneTile);
}

void DrawDoctor(Story& s) {
  // The tile passes through TileBuffer, so loading has to come directly before drawing.
  place::LoadSceneTile(s, 64);
  common::DrawPicture(s, 100, 40, s.TileBuffer, platform::BlockOp::Copy);
}

void ShowSceneText(Story& s) {
  // The callback uses this file's LoadScreen, which redraws the frame as well as the map.
  common::ShowSceneText(s, s.SceneName, s.ScenePages, s.Walker.y,
                        [&s](common::Module&) { LoadScreen(s, s.CurrentMapFile); });
}

void ShowCaption(Story& s, std::initializer_list<std::string_view> lines) {
  s.machine.Screen().Clear();
  common::DialoguePanel(s, s.Walker.y);
  int line = 0;
  for (std::string_view text : lines)
    common::DrawPanelLine(s, text, line++, common::kMessageText.colour);
}

}  // namespace story
