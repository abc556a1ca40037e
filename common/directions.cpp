/*
 * Turns a cursor key into a direction, and a direction into arithmetic on cell numbers, where a
 * row counts 10 and a column 1. A walker tests onEdge of the Move before using its target; on the
 * edge, CrossingOf supplies the cell instead.
 */
#include "common/directions.h"

#include "common/cell_grid.h"
#include "common/keys.h"

namespace common {

std::optional<Direction> DirectionOfKey(std::string_view key) {
  if (key == kUpKey) return Direction::Up;
  if (key == kRightKey) return Direction::Right;
  if (key == kDownKey) return Direction::Down;
  if (key == kLeftKey) return Direction::Left;
  return std::nullopt;
}

Move MoveOf(Direction d, int16_t cell) {
  switch (d) {
    case Direction::Up:
      return {OnTopEdge(cell), static_cast<int16_t>(cell - 10), 0, -1};
    case Direction::Right:
      return {OnRightEdge(cell), static_cast<int16_t>(cell + 1), 1, 0};
    case Direction::Down:
      return {OnBottomEdge(cell), static_cast<int16_t>(cell + 10), 0, 1};
    case Direction::Left:
      // The target is computed on the edge too, where it is wrong: from cell 20 it is 19, the
      // right end of the row above.
      return {OnLeftEdge(cell), static_cast<int16_t>(cell - 1), -1, 0};
  }
  return {};
}

Crossing CrossingOf(Direction d, int16_t screen, int16_t cell, int16_t screensPerRow) {
  switch (d) {
    case Direction::Up:
      // Five rows down in the screen above: cell 3 leads to cell 53.
      return {static_cast<int16_t>(screen - screensPerRow), static_cast<int16_t>(cell + 50)};
    case Direction::Right:
      // From column 9 to column 0 of the same row: cell 29 leads to cell 20.
      return {static_cast<int16_t>(screen + 1), static_cast<int16_t>(cell - 9)};
    case Direction::Down:
      return {static_cast<int16_t>(screen + screensPerRow), static_cast<int16_t>(cell - 50)};
    case Direction::Left:
      return {static_cast<int16_t>(screen - 1), static_cast<int16_t>(cell + 9)};
  }
  return {screen, cell};
}

}  // namespace common
