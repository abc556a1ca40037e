// The 10 x 6 grid of 30 x 30-pixel cells on every walking screen: cell = row x 10 + column, the
// first cell's top-left corner at (10, 10).
#pragma once

#include <cstdint>

namespace common {

inline constexpr int16_t kCellsPerRow = 10, kCellRows = 6, kLastCell = 59;

constexpr int16_t CellColumn(int cell) {
  return static_cast<int16_t>(cell % kCellsPerRow);
}
constexpr int16_t CellRow(int cell) {
  return static_cast<int16_t>(cell / kCellsPerRow);
}
// The pixel position of the cell's top-left corner.
constexpr int16_t CellX(int cell) {
  return static_cast<int16_t>(10 + 30 * CellColumn(cell));
}
constexpr int16_t CellY(int cell) {
  return static_cast<int16_t>(10 + 30 * CellRow(cell));
}
constexpr bool IsCell(int cell) {
  return cell >= 0 && cell <= kLastCell;
}
// True on the outer ring of the grid, where a walker leaves the screen.
constexpr bool OnTopEdge(int cell) {
  return CellRow(cell) == 0;
}
constexpr bool OnBottomEdge(int cell) {
  return CellRow(cell) == kCellRows - 1;
}
constexpr bool OnLeftEdge(int cell) {
  return CellColumn(cell) == 0;
}
constexpr bool OnRightEdge(int cell) {
  return CellColumn(cell) == kCellsPerRow - 1;
}

}  // namespace common
