// The plan of a dungeon's screens: which of its hundred screens are used, which neighbours are
// joined (by an opening in their common edge or by stairs or doors), and which screen holds the
// story figure. The screens themselves are carved from this plan by the dungeon maps.
#pragma once

#include <vector>

#include "content/tables/game_files.h"

namespace content {

// A way between two neighbouring screens: an opening in their common edge at a row (side
// edges) or column (top and bottom edges), or a pair of stairs or doors at the same cell.
struct ScreenLink {
  int a, b;  // screens; b is a + 1 (side by side) or a + 10 (b below a)
  bool passage;
  int at;  // row 1..4 or column 1..8 for openings; the cell for passages (0 until placed)
};

struct ScreenLayout {
  std::vector<int> order;                              // the screens used, the entrance 95 first
  std::vector<int> depth = std::vector<int>(101, -1);  // steps from the entrance; -1 unused
  std::vector<ScreenLink> links;
  int goal = 95;  // the farthest screen, where the story figure waits
};

// A branching tree of `screens` screens grown from the entrance, with a few extra links that
// close loops between far-apart branches (mostly stairs and doors: the shortcuts).
ScreenLayout PlanScreens(int screens, MapRandom& rnd);

// How many links join each screen (index 1..100).
std::vector<int> LinkCounts(const ScreenLayout& layout);

}  // namespace content
