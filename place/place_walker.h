// The step of the walkers of the town, its buildings and the castle: a cursor key moves the
// leader's figure one cell, or over the edge of the screen when it stands on that edge.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "place/place.h"

namespace place {

enum class Direction { Up, Right, Down, Left };

// The direction of a cursor key (upper-cased as the walkers compare keys); nothing for any other.
std::optional<Direction> DirectionOfKey(std::string_view key);

struct Move {
  bool onEdge;     // the walker stands on the screen's edge in this direction
  int16_t target;  // the neighbouring cell, when it is not on the edge
  int dx, dy;      // the figure's one-pixel step
};
Move MoveOf(Direction d, int16_t cell);

// Moves the walker onto the move's target: right and left first load the side view, which then
// stays for up and down; 30 one-pixel steps and 50 ms.
void WalkOnto(Place& p, Direction d, const Move& move);

}  // namespace place
