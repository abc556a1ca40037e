/*
 * Turns a cursor key into a direction, a direction into a one-cell move, and the move into a new
 * walker position.
 */
#include "place/place_walker.h"

#include "common/cell_grid.h"
#include "common/keys.h"
#include "common/party_pictures.h"
#include "common/walker.h"

namespace place {

std::optional<Direction> DirectionOfKey(std::string_view key) {
  if (key == common::kUpKey) return Direction::Up;
  if (key == common::kRightKey) return Direction::Right;
  if (key == common::kDownKey) return Direction::Down;
  if (key == common::kLeftKey) return Direction::Left;
  return std::nullopt;
}

// Rows are ten cells apart: from cell 54, up gives 44 and right gives 55. The target is worked out
// even on an edge, so callers must test onEdge before using it.
Move MoveOf(Direction d, int16_t cell) {
  switch (d) {
    case Direction::Up:
      return {common::OnTopEdge(cell), static_cast<int16_t>(cell - 10), 0, -1};
    case Direction::Right:
      return {common::OnRightEdge(cell), static_cast<int16_t>(cell + 1), 1, 0};
    case Direction::Down:
      return {common::OnBottomEdge(cell), static_cast<int16_t>(cell + 10), 0, 1};
    case Direction::Left:
      return {common::OnLeftEdge(cell), static_cast<int16_t>(cell - 1), -1, 0};
  }
  return {};
}

// Only sideways steps load a sprite; up and down keep the one in use.
void WalkOnto(Place& p, Direction d, const Move& move) {
  if (d == Direction::Right) common::LoadFacingSprite(p, 1);
  if (d == Direction::Left) common::LoadFacingSprite(p, 2);
  p.Walker.cell = move.target;
  common::StepWalker(p, p.Walker, move.dx, move.dy);
}

}  // namespace place
