// The four ways a walker steps on the 10 x 6 grid of a walking screen: the cursor key of each,
// the step onto the neighbouring cell, and the crossing over the screen's edge into the
// neighbouring screen of a grid of screens. Every walker shares them: the world's, the dungeon's,
// the town's with its buildings, and the castle's.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace common {

enum class Direction { Up, Right, Down, Left };

// The direction of a cursor key (upper-cased as the walkers compare keys); nothing for any other.
std::optional<Direction> DirectionOfKey(std::string_view key);

struct Move {
  bool onEdge;     // the walker stands on the screen's edge in this direction
  int16_t target;  // the neighbouring cell, when it is not on the edge
  int dx, dy;      // the figure's one-pixel step
};
Move MoveOf(Direction d, int16_t cell);

// Where a step over the edge leads in a grid of screens, screensPerRow of them a row: the
// neighbouring screen, and the cell at the opposite edge in the same row or column. Right and
// left change the screen by one, so the rows run on into each other. Whether that screen exists
// is the walker's to say.
struct Crossing {
  int16_t screen;
  int16_t cell;
};
Crossing CrossingOf(Direction d, int16_t screen, int16_t cell, int16_t screensPerRow);

}  // namespace common
