#include "dungeon/story_events.h"

#include <string>

#include "common/dialogue.h"
#include "common/keys.h"
#include "common/menu.h"
#include "common/party_pictures.h"
#include "common/programs.h"
#include "common/save_slot_files.h"
#include "common/story_progress.h"
#include "common/text.h"
#include "dungeon/dungeon_screen.h"

namespace dungeon {

namespace {

// The first four values tell where the story stands; the last four are kept as read.
void SetFirstFour(common::StoryValueTable& sv, int16_t sv4) {
  sv[1] = 1;
  sv[2] = 1;
  sv[3] = 3;
  sv[4] = sv4;
}

// "Sure." (0) or "Not intereseted." (1), toggled by up and down, chosen with Enter. Both are
// drawn on every pass, so they show before any key.
int16_t AskRezmusDeal(Dungeon& d) {
  int16_t answer = 0;
  common::PollMenu(d, answer, 2, [&] {
    common::DrawPanelLine(d, "Sure.", 0, answer == 0 ? 30 : common::kMessageText.colour);
    common::DrawPanelLine(d, "Not intereseted.", 1, answer == 1 ? 30 : common::kMessageText.colour);
  });
  return answer;
}

}  // namespace

void AbooEvent(Dungeon& d) {
  common::StoryValueTable sv;
  common::LoadStoryValues(d, sv);
  if (sv[4] == 1) {
    // Aboo has sent the party to the Heftak Ruins already: he says so again, and nothing moves.
    ShowSceneText(d, "Aboo2", 3);
  } else if (sv[4] == 2) {
    ShowSceneText(d, "Aboo3", 10);
    SetFirstFour(sv, 3);
    common::SaveStoryValues(d, sv);
  } else {
    ShowSceneText(d, "Aboo", 9);
    SetFirstFour(sv, 1);
    common::SaveStoryValues(d, sv);
  }
  common::StartProgram(d.machine, "Zorv.GAM");
}

void RezmusEvent(Dungeon& d) {
  common::LoadMember(d, 1);
  if (d.LoadedMember.Gold < kRezmusPrice) {
    // The walker is drawn again with its next step.
    ShowSceneText(d, "Rezmus3", 1);
    return;
  }
  ShowSceneText(d, "Rezmus1", 1);
  common::PlaceWalker(d, d.Walker);
  common::DialoguePanel(d, d.Walker.y);
  // Declined, the panel stays on the screen until the screen is next drawn.
  if (AskRezmusDeal(d) != 0) return;
  ShowSceneText(d, "Rezmus2", 4);
  d.LoadedMember.Gold -= kRezmusPrice;
  common::SaveMember(d, 1);
  common::StoryValueTable sv;
  SetFirstFour(sv, 3);
  sv[5] = 1;
  sv[6] = 1;
  sv[7] = 0;
  sv[8] = 0;
  common::SaveStoryValues(d, sv);
  common::StartProgram(d.machine, "Zorv.GAM");
}

}  // namespace dungeon
