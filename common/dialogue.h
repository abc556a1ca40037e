// The question and the message in the dialogue panel, on the half of the screen the walker is
// not in: the entrances of the world, and the questions and messages of the other walking
// programs, ask and tell this way.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/module.h"

namespace common {

// Draws line k (0..4) of the dialogue panel last drawn.
void DrawPanelLine(Module& m, std::string_view text, int line, int16_t colour);
// Two lines and two answers; returns 0 for the first answer, 1 for the second.
int16_t AskQuestion(Module& m, int16_t walkerY, std::string_view line1, std::string_view line2,
                    std::string_view answer1, std::string_view answer2);
// One or two lines, then a wait for any key (the key is used up).
void ShowMessage(Module& m, int16_t walkerY, std::string_view line1, std::string_view line2 = {});

}  // namespace common
