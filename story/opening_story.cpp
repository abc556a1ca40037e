#include "story/opening_story.h"

#include <string_view>

#include "common/delay.h"
#include "common/party_pictures.h"
#include "common/pictures.h"
#include "common/place_request.h"
#include "common/programs.h"
#include "common/text.h"
#include "common/walker.h"
#include "story/figures.h"
#include "story/scene_screens.h"

namespace story {

namespace {

// Where the walker's y puts the dialogue panel: in the middle of the screen (top 70) or at the
// bottom (top 129).
constexpr int16_t kMiddlePanel = 10, kBottomPanel = 70;

void SceneText(Story& s, std::string_view name, int16_t pages) {
  s.SceneName = name;
  s.ScenePages = pages;
  ShowSceneText(s);
}

// The hero walks down (dy 1) or up (dy -1) one cell a pass; his Cell follows before each cell.
void WalkHero(Story& s, int cells, int dy) {
  for (int k = 1; k <= cells; ++k) {
    s.Walker.cell = static_cast<int16_t>(s.Walker.cell + 10 * dy);
    common::MoveFigure(s, s.Walker, 0, dy, s.WalkerPicture, s.WalkerMask);
    common::Delay(s, 50);
  }
}

}  // namespace

void PlayOpeningStory(Story& s) {
  // The king's room, drawn while the palette is still black.
  s.Walker.y = kMiddlePanel;
  s.CurrentMapFile = "Daithen1.Map";
  LoadScreen(s, s.CurrentMapFile);
  DrawDoctor(s);
  common::FadeIn(s, s.SavedPalette);
  common::DialoguePanel(s, s.Walker.y);
  SceneText(s, "Doctor", 3);
  DrawDoctor(s);
  SceneText(s, "SickKing", 2);

  ShowCaption(s, {"The guards summoned their captain", "to the king's bedroom..."});
  common::Delay(s, 2500);

  // The captain comes in by the door at the bottom of the room.
  LoadScreen(s, s.CurrentMapFile);
  DrawDoctor(s);
  s.Walker.cell = 54;
  common::PlaceWalker(s, s.Walker);
  s.Walker.y = kMiddlePanel;
  SceneText(s, "SckKing2", 3);
  DrawDoctor(s);
  common::PlaceWalker(s, s.Walker);
  // Up to the bed, then a step to the left to face the doctor; his Cell stays the one he
  // reached, and no pause follows the turn.
  WalkHero(s, 3, -1);
  common::MoveFigure(s, s.Walker, -1, 0, s.WalkerPicture, s.WalkerMask,
                     [&s] { LoadSideSprite(s); });
  // He stands on y 70 now, so the doctor speaks in the bottom panel.
  SceneText(s, "Doctor2", 2);

  s.Walker.x = 130;
  s.Walker.y = kMiddlePanel;
  ShowCaption(s, {"Daithen goes to his room and", "prepares for his adventure.",
                  "On his way out of town, he", "runs into a bit of a problem..."});
  common::Delay(s, 4000);

  // The castle's gate: the hero comes down from the top edge, still facing left, and Elise
  // follows him.
  s.CurrentMapFile = "Daithen7.Map";
  LoadScreen(s, s.CurrentMapFile);
  common::PlaceWalker(s, s.Walker);
  WalkHero(s, 3, 1);
  common::LoadPicture(s, "Elise.SPR", s.FigurePicture);
  common::LoadPicture(s, "Elise.MSK", s.FigureMask);
  common::Position elise{0, 0, 130, 10};
  common::CapturePicture(s, elise.x, elise.y, elise.x + 30, elise.y + 30, s.BackgroundSave);
  for (int k = 1; k <= 2; ++k) {
    common::MoveFigure(s, elise, 0, 1, s.FigurePicture, s.FigureMask);
    common::Delay(s, 50);
  }
  s.Walker.y = kBottomPanel;
  common::DialoguePanel(s, s.Walker.y);
  SceneText(s, "Elise", 9);
  common::PlaceWalker(s, s.Walker);

  s.Walker.x = 130;
  s.Walker.y = kMiddlePanel;
  ShowCaption(s, {"Elise.........."});
  common::Delay(s, 2500);

  // The castle program shows the hero's castle from its gate screen.
  common::WriteHomeRequest(s, "Fasdar", "Daithen");
  common::FadeOut(s, s.SavedPalette);
  common::StartProgram(s.machine, "Home.gam");
}

}  // namespace story
