/*
 * Draws text into the dialogue panel. The question and the message both call DialoguePanel first,
 * because it sets the PanelTop from which DrawPanelLine works out the height of a line.
 */
#include "common/dialogue.h"

#include "common/keys.h"
#include "common/menu.h"
#include "common/text.h"

namespace common {

void DrawPanelLine(Module& m, std::string_view text, int line, int16_t colour) {
  TextStyle style = kMessageText;
  style.colour = colour;
  DrawText(m, text, 12, static_cast<int16_t>(m.PanelTop + 2 + 10 * line), style);
}

int16_t AskQuestion(Module& m, int16_t walkerY, std::string_view line1, std::string_view line2,
                    std::string_view answer1, std::string_view answer2) {
  DialoguePanel(m, walkerY);
  DrawPanelLine(m, line1, 0, kMessageText.colour);
  DrawPanelLine(m, line2, 1, kMessageText.colour);
  int16_t cursor = 0;
  // Only the answers are redrawn on each pass; with two entries, Up and Down both switch to the
  // other one.
  PollMenu(m, cursor, 2, [&] {
    DrawPanelLine(m, answer1, 2, MenuEntry(cursor == 0).colour);
    DrawPanelLine(m, answer2, 3, MenuEntry(cursor == 1).colour);
  });
  return cursor;
}

void ShowMessage(Module& m, int16_t walkerY, std::string_view line1, std::string_view line2) {
  DialoguePanel(m, walkerY);
  DrawPanelLine(m, line1, 0, kMessageText.colour);
  if (!line2.empty()) DrawPanelLine(m, line2, 1, kMessageText.colour);
  m.machine.WaitKey();
}

}  // namespace common
