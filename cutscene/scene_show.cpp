#include "cutscene/scene_show.h"

#include <cstdint>
#include <string_view>

#include "common/character_table.h"
#include "common/pictures.h"
#include "common/save_slot_files.h"
#include "common/scene_text.h"
#include "common/standard_frame.h"
#include "cutscene/scene_stages.h"

namespace cutscene {

namespace {

// The start of a picture: the standard palette read as the fade's target, then blacked out, so
// the picture is drawn unseen until it fades in.
void PrepareUnseen(CutScene& c) {
  common::LoadPalette(c, "Game.Pal");
  common::ReadPalette(c, c.SavedPalette);
  common::Blackout(c);
}

void ShowPicture(CutScene& c, std::string_view stem, int16_t pages, int16_t walkerY) {
  common::FadeIn(c, c.SavedPalette);
  // Nothing is drawn again after the last page: the picture fades out with it.
  common::ShowSceneText(c, stem, pages, walkerY, [](common::Module&) {});
  common::FadeOut(c, c.SavedPalette);
}

}  // namespace

void ShowScene(CutScene& c, const Scene& scene) {
  c.machine.SetGraphicsMode();
  PrepareUnseen(c);
  common::LoadCharacterTable(c);
  common::LoadGame(c);
  common::DrawStandardFrame(c);
  const int16_t walkerY =
      scene.stage == Stage::World ? DrawWorldStage(c) : DrawDungeonStage(c, scene.figure);
  ShowPicture(c, scene.text, scene.pages, walkerY);
}

void ShowClosing(CutScene& c) {
  c.machine.Screen().Clear();
  PrepareUnseen(c);
  ShowPicture(c, kClosingText, kClosingPages, DrawClosingStage(c));
}

}  // namespace cutscene
