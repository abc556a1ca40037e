/*
 * Keeps a grid of coloured characters, a cursor counted from 0 and a version number. Clearing and
 * printing raise the version, which tells a viewer to draw again; moving the cursor does not.
 */
#include "platform/text_screen.h"

#include <algorithm>

namespace platform {

void TextScreen::Clear() {
  for (auto& row : cells_) row.fill(Cell{});
  row_ = column_ = 0;
  ++version_;
}

void TextScreen::Locate(int row, int column) {
  row_ = std::clamp(row - 1, 0, kRows - 1);
  column_ = std::clamp(column - 1, 0, kColumns - 1);
}

void TextScreen::NewLine() {
  column_ = 0;
  if (++row_ < kRows) return;
  std::rotate(cells_.begin(), cells_.begin() + 1, cells_.end());
  cells_.back().fill(Cell{});
  row_ = kRows - 1;
}

void TextScreen::Print(std::string_view text) {
  for (char c : text) {
    if (c == '\n') {
      NewLine();
      continue;
    }
    cells_[row_][column_] = Cell{c, colour_};
    // Wraps as soon as the last column is filled, so 80 characters followed by '\n' leave an empty
    // row.
    if (++column_ >= kColumns) NewLine();
  }
  ++version_;
}

std::string TextScreen::Contents() const {
  std::string text;
  int last = -1;
  for (int r = 0; r < kRows; ++r)
    for (const Cell& cell : cells_[r])
      if (cell.character != ' ') last = r;
  for (int r = 0; r <= last; ++r) {
    std::string line;
    for (const Cell& cell : cells_[r]) line += cell.character;
    // On a blank row the search gives npos, and npos + 1 is 0, so the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + '\n';
  }
  return text;
}

}  // namespace platform
