#include "common/scene_text.h"

#include <array>
#include <string>

#include "common/dialogue.h"
#include "common/text.h"
#include "common/text_record.h"

namespace common {

void ShowSceneText(Module& m, std::string_view name, int16_t pages, int16_t walkerY,
                   const ScreenRedraw& redraw) {
  RecordReader in(m.machine.Files().Read(std::string(name) + ".TXT"));
  for (int page = 1; page <= pages; ++page) {
    // The page is read whole before its panel is drawn: a short file stops with the pages before
    // it shown and no half page.
    std::array<std::string, 5> lines;
    for (std::string& line : lines) line = in.ReadString();
    // A fresh panel for every page, so a shorter line leaves nothing of the page before.
    DialoguePanel(m, walkerY);
    for (size_t k = 0; k < lines.size(); ++k)
      DrawPanelLine(m, lines[k], static_cast<int>(k), kMessageText.colour);
    m.machine.WaitKey();
  }
  redraw(m);
}

}  // namespace common
