// What the player reads off the screen, as a player would: texts where the game draws them, the
// dialogue panel in whichever of its three places it stands, the battle panel's frame.
#pragma once

#include <optional>
#include <string_view>

#include "platform/display.h"

namespace replay {

// The text as the game's renderer draws it at (x, y) in that colour (8 pixels a character).
bool Shows(const platform::Display& screen, std::string_view text, int x, int y, int colour);

// The top of the dialogue panel (10, 70 or 129) whose line (0..4) shows the text, if one does.
std::optional<int> PanelWith(const platform::Display& screen, std::string_view text, int line,
                             int colour = 150);

// The battle screen: the lines of its panel in colour 155 under the name cell and along the bottom.
bool InBattle(const platform::Display& screen);

}  // namespace replay
