// The world as the validator reads it from the folder: 140 x 102 cells and the place records.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/validate/folder.h"

namespace content::validate {

inline constexpr int kW = 140, kH = 102;

struct Pos {
  int sector = 0, cell = 0, x = 0, y = 0;
  // Sectors count from 1, fourteen to a row, each 10 by 6 cells: sector 16, cell 23 gives gx 13
  // and gy 8.
  int gx() const { return ((sector - 1) % 14) * 10 + cell % 10; }
  int gy() const { return ((sector - 1) / 14) * 6 + cell / 10; }
  // True when x and y are the cell's own corner in pixels: cell 54 needs (130, 160).
  bool Corner() const { return x == 10 + 30 * (cell % 10) && y == 10 + 30 * (cell / 10); }
  // 238 is 14 x 17 sectors, which fills the grid; sector 0 would give a negative gx.
  bool Valid() const { return sector >= 1 && sector <= 238 && cell >= 0 && cell <= 59; }
};

struct WorldView {
  std::vector<int> codes = std::vector<int>(kW * kH, 0);
  bool complete = true;
  struct Town {
    Pos at;
    std::string name;
  };
  struct Manor {
    Pos at;
    std::string castle;
    int owner;
    std::string stem;
  };
  struct Harbour {
    std::string id;
    Pos at, to;
    std::string name;
  };
  struct Dungeon {
    std::string name;
    Pos at, back;
    std::string prefix;
    int level, required;
  };
  std::vector<Town> towns;
  std::vector<Manor> manors;
  std::vector<Harbour> harbours;
  std::vector<Dungeon> dungeons;
  // Cells lie row by row, with no range check here: x must be 0..139, y 0..101.
  int At(int x, int y) const { return codes[y * kW + x]; }
};

WorldView ReadWorld(Checker& c);
std::vector<WorldView::Dungeon> ReadDungeonRecords(Checker& c);

// Both ends of the range block: 10 and 34 do, 9 and 35 do not.
inline bool Blocked(int code) {
  return code == 4 || (code >= 10 && code <= 34);
}

}  // namespace content::validate
