/*
 * Turns pages with enter until the program's name changes, the run ends or, if asked, a battle
 * shows.
 */
#include "tests/replay/scene_moves.h"

#include <string>

#include "tests/replay/screen_reading.h"

namespace replay {

void ReadPages(Player& p, std::string_view scene, bool untilBattle) {
  const std::string program = p.Program();
  for (int page = 1; p.Running() && p.Program() == program; ++page) {
    if (untilBattle && InBattle(p.Screen())) return;
    // Sixty pages are allowed; without a limit, a stuck program would loop forever.
    if (page > 60) p.Fail("the pages of " + std::string(scene) + " do not end");
    p.Snap(std::string(scene) + "-" + std::to_string(page));
    p.Press("enter");
  }
}

}  // namespace replay
