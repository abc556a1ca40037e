// The entrances' dialogue: a question with two answers, and the messages after it, in the
// dialogue panel on the half of the screen the walker is not in.
#pragma once

#include <cstdint>
#include <string_view>

#include "world/world_state.h"

namespace world {

// Returns 0 for the first answer, 1 for the second.
int16_t AskQuestion(World& w, std::string_view line1, std::string_view line2,
                    std::string_view answer1, std::string_view answer2);
// One or two lines, then a wait for any key (the key is used up).
void ShowMessage(World& w, std::string_view line1, std::string_view line2 = {});

}  // namespace world
