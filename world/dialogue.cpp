/*
 * Asks two-answer questions and shows short messages, drawing every text row through DrawLine.
 */
#include "world/dialogue.h"

#include "common/keys.h"
#include "common/text.h"

namespace world {

namespace {

void DrawLine(World& w, std::string_view text, int line, int16_t colour) {
  common::DrawText(w, text, 12, static_cast<int16_t>(w.PanelTop + 2 + 10 * line), 8, 0, colour, 0,
                   1);
}

}  // namespace

int16_t AskQuestion(World& w, std::string_view line1, std::string_view line2,
                    std::string_view answer1, std::string_view answer2) {
  common::DialoguePanel(w, w.WorldPosition.y);
  DrawLine(w, line1, 0, 150);
  DrawLine(w, line2, 1, 150);
  int16_t cursor = 0;
  std::string key;
  do {
    key = common::ReadUpperKey(w.machine);
    // Two answers: either arrow moves to the other one.
    if (key == common::kDownKey || key == common::kUpKey)
      cursor = static_cast<int16_t>((cursor + 1) % 2);
    // Both answers are redrawn after each key, so the colour 30 follows the cursor and the other
    // answer returns to 190.
    DrawLine(w, answer1, 2, cursor == 0 ? 30 : 190);
    DrawLine(w, answer2, 3, cursor == 1 ? 30 : 190);
  } while (key != common::kEnterKey);
  return cursor;
}

void ShowMessage(World& w, std::string_view line1, std::string_view line2) {
  common::DialoguePanel(w, w.WorldPosition.y);
  DrawLine(w, line1, 0, 150);
  if (!line2.empty()) DrawLine(w, line2, 1, 150);
  w.machine.WaitKey();
}

}  // namespace world
