#include "cutscene/scene_show.h"

#include <string>

#include "common/character_table.h"
#include "common/dialogue.h"
#include "common/pictures.h"
#include "common/save_slot_files.h"
#include "common/standard_frame.h"
#include "common/text.h"
#include "common/text_record.h"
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
  ShowScenePages(c, stem, pages, walkerY);
  common::FadeOut(c, c.SavedPalette);
}

}  // namespace

void ShowScenePages(CutScene& c, std::string_view stem, int16_t pages, int16_t walkerY) {
  common::RecordReader in(c.machine.Files().Read(std::string(stem) + ".TXT"));
  for (int16_t page = 1; page <= pages; ++page) {
    std::string lines[5];
    for (std::string& line : lines) line = in.ReadString();
    // A fresh panel each page, so a shorter line leaves nothing of the page before.
    common::DialoguePanel(c, walkerY);
    for (int k = 0; k < 5; ++k) common::DrawPanelLine(c, lines[k], k, common::kMessageText.colour);
    c.machine.WaitKey();
  }
}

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
