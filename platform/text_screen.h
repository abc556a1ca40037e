// The 80 x 25 text screen, used for the quit message and the fatal error messages.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class TextScreen {
 public:
  static constexpr int kColumns = 80, kRows = 25;
  struct Cell {
    char character = ' ';
    uint8_t colour = 7;  // the sixteen text colours; 7 is the usual light grey
  };

  void Clear();
  void SetColour(int colour) { colour_ = static_cast<uint8_t>(colour & 15); }
  // Row and column count from 1, as the game names them.
  void Locate(int row, int column);
  // Prints at the cursor; '\n' ends the line. The screen scrolls up past the last row.
  void Print(std::string_view text);

  const Cell& At(int row, int column) const { return cells_[row][column]; }
  // The screen's text, each row without its trailing blanks, rows up to the last one written.
  std::string Contents() const;
  uint64_t Version() const { return version_; }

 private:
  void NewLine();
  std::array<std::array<Cell, kColumns>, kRows> cells_{};
  int row_ = 0, column_ = 0;
  uint8_t colour_ = 7;
  uint64_t version_ = 0;
};

}  // namespace platform
