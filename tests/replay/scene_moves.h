// The programs that only tell: the opening story and the cut scenes show their pages one after
// the other, each until a key, and then hand over. The player reads each page and goes on.
#pragma once

#include <string_view>

#include "tests/replay/player.h"

namespace replay {

// Every page of the program now running, up to the next program (or the end of the game), or up
// to a battle when the pages come before one; a snapshot of each page labelled with the scene.
void ReadPages(Player& p, std::string_view scene, bool untilBattle = false);

}  // namespace replay
