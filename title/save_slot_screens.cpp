// The three save-slot screens: continue a game, delete one, choose the slot of a new game. All show
// the slot panel and run the same menu of "GAME 1", "GAME 2", "GAME 3" and "CANCEL".
#include <array>
#include <string>

#include "common/keys.h"
#include "common/menu.h"
#include "common/pictures.h"
#include "common/programs.h"
#include "common/text.h"
#include "common/text_record.h"
#include "title/title.h"

namespace title {

namespace {

constexpr int16_t kCancel = 3;

struct SlotEntry {
  std::string_view label;
  int16_t x, y;
  int16_t boxTop, boxBottom;  // the slot's box runs from x 85 to 265
};
constexpr std::array<SlotEntry, 4> kSlotMenu = {{
    {"GAME 1", 28, 53, 40, 69},
    {"GAME 2", 28, 83, 70, 99},
    {"GAME 3", 28, 113, 100, 130},
    {"CANCEL", 83, 133, 0, 0},
}};

void DrawPanelAndSummaries(Title& t) {
  TileSlotBackground(t);
  DrawSlotPanel(t);
  for (int16_t n = 1; n <= 3; ++n) DrawSlotSummary(t, n);
}

// The delete screen and the new-game slot choice open from whatever is on screen.
void OpenFromTheScreenShown(Title& t) {
  common::FadeOut(t, t.SavedPalette);
  t.machine.Screen().Clear();
  common::Blackout(t);
  DrawPanelAndSummaries(t);
  common::FadeIn(t, t.SavedPalette);
}

// The panel again after a slot was written (the caller has faded out), shown until a key.
void ShowChangedPanel(Title& t) {
  common::Blackout(t);
  t.machine.Screen().Clear();
  DrawPanelAndSummaries(t);
  common::FadeIn(t, t.SavedPalette);
  t.machine.WaitKey();
}

void DrawSlotMenu(Title& t) {
  platform::Display& screen = t.machine.Screen();
  for (int e = 0; e < 4; ++e) {
    const SlotEntry& entry = kSlotMenu[e];
    common::DrawText(t, entry.label, entry.x, entry.y, common::MenuEntry(e == t.SelectedEntry));
    if (e != kCancel)
      screen.Box(85, entry.boxTop, 265, entry.boxBottom, e == t.SelectedEntry ? 150 : 155);
  }
}

// Runs the menu from the entry selected until Enter.
void PollSlotMenu(Title& t) {
  common::PollMenu(t, t.SelectedEntry, 4, [&] { DrawSlotMenu(t); });
}

}  // namespace

void ContinueGame(Title& t) {
  common::Blackout(t);
  DrawPanelAndSummaries(t);
  common::FadeIn(t, t.SavedPalette);
  t.SelectedEntry = 0;
  for (;;) {
    PollSlotMenu(t);
    if (t.SelectedEntry == kCancel) {
      common::FadeOut(t, t.SavedPalette);
      common::Blackout(t);
      return;
    }
    const auto n = static_cast<int16_t>(t.SelectedEntry + 1);
    // An empty slot is refused without a word; the menu goes on with the same entry.
    if (SlotLeader(t, n) == 0) continue;
    t.machine.Files().Rewrite("clip.brd", common::RecordWriter().Real(n).EndLine().Text());
    common::FadeOut(t, t.SavedPalette);
    common::StartProgram(t.machine, "Zorv.GAM");
  }
}

void DeleteGame(Title& t) {
  OpenFromTheScreenShown(t);
  t.SelectedEntry = 0;
  PollSlotMenu(t);
  if (t.SelectedEntry == kCancel) return;
  const auto n = static_cast<int16_t>(t.SelectedEntry + 1);
  common::FadeOut(t, t.SavedPalette);
  // Only the party line goes: the slot's other files stay until a new game rewrites them.
  common::RecordWriter emptyParty;
  for (int k = 1; k <= 6; ++k) emptyParty.Int(0);
  t.machine.Files().Rewrite("Game" + std::to_string(n) + ".SAV", emptyParty.EndLine().Text());
  ShowChangedPanel(t);
}

void ChooseNewGameSlot(Title& t) {
  OpenFromTheScreenShown(t);
  t.SelectedEntry = 0;
  PollSlotMenu(t);
  if (t.SelectedEntry == kCancel) return;
  // A used slot is overwritten without a question.
  CreateNewGame(t, static_cast<int16_t>(t.SelectedEntry + 1));
  common::FadeOut(t, t.SavedPalette);
  ShowChangedPanel(t);
  common::StartProgram(t.machine, "Story.gam");
}

}  // namespace title
