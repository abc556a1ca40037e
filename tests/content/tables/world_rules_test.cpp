// The validator's rules of how the world's tiles meet, of page ends and of the slot rows, each
// broken on purpose in a generated folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/text_record.h"
#include "content/tables/game_files.h"
#include "content/tables/world_tile_looks.h"
#include "content/tables/write_tables.h"
#include "content/validate/validator.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_game_folder.h"

namespace {

using content::validate::Problem;
using testing_support::TempGameFolder;

// Sectors count from 1 and file names from 0: sector 21 is WORLD020.MAP.
std::string MapName(int sector) {
  char name[16];
  // The remainder holds the number to three digits, so the 12 characters and the closing null fit
  // the buffer.
  std::snprintf(name, sizeof name, "WORLD%03d.MAP", (sector - 1) % 1000);
  return name;
}

// The world of a folder cell by cell, to be changed and written back.
struct WorldMaps {
  // 14 sectors of 10 cells across and 17 sectors of 6 cells down.
  static constexpr int kW = 140, kH = 102;
  std::vector<int16_t> codes = std::vector<int16_t>(kW * kH, 0);

  explicit WorldMaps(const TempGameFolder& f) {
    // 14 x 17 sectors make 238, so the maps fill the whole grid.
    for (int s = 1; s <= 238; ++s) {
      common::RecordReader r(f.ReadBack(MapName(s)));
      for (int cell = 0; cell < 60; ++cell) At(Cell(s, cell)) = r.ReadInt16();
    }
  }
  // Turns a sector and its cell into world coordinates. Sector 16, cell 25: column 15 % 14 * 10 +
  // 5 = 15, row 15 / 14 * 6 + 2 = 8. Save does the reverse, 8 / 6 * 14 + 15 / 10 + 1 = 16.
  static std::pair<int, int> Cell(int sector, int cell) {
    return {(sector - 1) % 14 * 10 + cell % 10, (sector - 1) / 14 * 6 + cell / 10};
  }
  // Neither overload checks its range, and an x of 140 would land in the next row, so callers that
  // look at neighbours keep one cell away from the world's edge.
  int16_t& At(std::pair<int, int> c) { return codes[c.second * kW + c.first]; }
  int16_t At(int x, int y) const { return codes[y * kW + x]; }
  // The top-left cell of the first w x h block of one sector whose cells, and the ring of cells
  // round it, all hold one of the codes; the block keeps clear of the sector's border.
  std::pair<int, int> Find(int w, int h, const std::vector<int16_t>& wanted) const {
    // Starting at 1 and stopping one short leaves room for the ring inside the world.
    for (int y = 1; y + h + 1 <= kH; ++y)
      for (int x = 1; x + w + 1 <= kW; ++x) {
        // Skips a block that starts in a sector's first column, runs over into the next sector or
        // ends in the last column. With w = 2, x = 17 passes, 18 ends in column 9 and 19 wraps to
        // column 0. The line below does the same for the six rows. This relies on blocks no larger
        // than a sector.
        if (x % 10 == 0 || (x + w - 1) % 10 < x % 10 || (x + w - 1) % 10 == 9) continue;
        if (y % 6 == 0 || (y + h - 1) % 6 < y % 6 || (y + h - 1) % 6 == 5) continue;
        bool all = true;
        for (int dy = -1; dy <= h && all; ++dy)
          for (int dx = -1; dx <= w && all; ++dx)
            all = std::count(wanted.begin(), wanted.end(), At(x + dx, y + dy)) > 0;
        if (all) return {x, y};
      }
    // Throwing fails the test when the generated world no longer has a fitting place, instead of
    // breaking some other cell.
    throw std::logic_error("no such place in the world");
  }
  // Writes back just the sector that holds the given cell and returns its map's name. Changes made
  // in a neighbouring sector would not reach the folder, so a breakage must stay within one.
  std::string Save(const TempGameFolder& f, std::pair<int, int> at) const {
    const int sector = at.second / 6 * 14 + at.first / 10 + 1;
    content::CellCodes cells{};
    for (int cell = 0; cell < 60; ++cell) {
      const auto [x, y] = Cell(sector, cell);
      cells[cell] = At(x, y);
    }
    f.Write(MapName(sector), content::MapFileText(cells));
    return MapName(sector);
  }
};

struct WorldBreakage {
  const char* what;
  // Changes the world and gives the map it changed.
  std::function<std::pair<int, int>(WorldMaps&)> breakIt;
  // A part of the text the validator must report for the changed map.
  const char* rule;
};

class BrokenWorld : public testing::TestWithParam<WorldBreakage> {};

std::string Dump(const std::vector<Problem>& problems) {
  std::string text;
  for (const auto& p : problems) text += p.file + ": " + p.rule + "\n";
  return text;
}

// Exact on the file and partial on the rule, so a breakage may upset other maps or rules as well.
bool Names(const std::vector<Problem>& problems, const std::string& file, const std::string& rule) {
  return std::any_of(problems.begin(), problems.end(), [&](const Problem& p) {
    return p.file == file && p.rule.find(rule) != std::string::npos;
  });
}

content::validate::ValidateOptions TablesOnly() {
  content::validate::ValidateOptions options;
  options.pictures = false;
  return options;
}

TEST_P(BrokenWorld, IsCaughtInTheMapItBreaks) {
  TempGameFolder f;
  content::WriteTables(f.Path());
  // The world must be clean first, or an old problem in the same map could pass for the one made
  // here.
  ASSERT_TRUE(content::validate::ValidateGameFolder(f.Path(), TablesOnly()).empty());
  WorldMaps world(f);
  const auto at = GetParam().breakIt(world);
  // The map is known only now, since each breakage searches for its own place in the world.
  const std::string map = world.Save(f, at);
  const auto problems = content::validate::ValidateGameFolder(f.Path(), TablesOnly());
  EXPECT_TRUE(Names(problems, map, GetParam().rule)) << Dump(problems);
}

const WorldBreakage kWorldBreakages[] = {
    {"a cactus in the meadows",
     [](WorldMaps& w) {
       // The ring is grass too, so the cactus has no sand on any side, corners included.
       const auto at = w.Find(1, 1, {1});
       w.At(at) = 8;
       return at;
     },
     "stands on a square of sand in another ground"},
    {"grass straight beside sand",
     [](WorldMaps& w) {
       // Starts from a 2 x 1 block with sand all round and turns it to grass, so the two grounds
       // touch directly along straight edges.
       const auto at = w.Find(2, 1, {2});
       w.At(at) = 1;
       w.At({at.first + 1, at.second}) = 1;
       return at;
     },
     "meets sand beside it without the ground between them"},
    {"a lone tile of dirt",
     [](WorldMaps& w) {
       const auto at = w.Find(1, 1, {1});
       w.At(at) = 7;
       return at;
     },
     "a lone tile of dirt"},
    {"two ponds that touch at a corner",
     [](WorldMaps& w) {
       // Two ponds of 2 x 2 on the diagonal of a 4 x 4 field: k runs through (0,0), (1,0), (0,1),
       // (1,1), and the second pond is moved by (2,2). They meet only between (1,1) and (2,2).
       // Four tiles each keeps them clear of the rule on small pools, and the ring of grass keeps
       // other water away.
       const auto at = w.Find(4, 4, {1});
       for (int k = 0; k < 4; ++k) {
         w.At({at.first + k % 2, at.second + k / 2}) = 4;
         w.At({at.first + 2 + k % 2, at.second + 2 + k / 2}) = 4;
       }
       return at;
     },
     "waters touch only at a corner"},
    {"a puddle",
     [](WorldMaps& w) {
       const auto at = w.Find(1, 1, {1});
       w.At(at) = 4;
       return at;
     },
     "a pool of water smaller than four tiles"},
    {"a shore facing away from its land",
     [](WorldMaps& w) {
       for (int y = 1; y < WorldMaps::kH - 1; ++y)
         for (int x = 1; x < WorldMaps::kW - 1; ++x)
           if (w.At(x, y) == 12) {
             // Changes the bank's code alone and leaves the land round it, so the tile no longer
             // fits its neighbours.
             w.At({x, y}) = 14;
             return std::pair{x, y};
           }
       throw std::logic_error("no shore with land to the north");
     },
     "the banks of the water do not face the land round it"},
    {"a sand bank along the snow",
     [](WorldMaps& w) {
       // Looks for a water tile with a bank, codes 20 to 30, that has snow, code 3, on one of its
       // four sides. Leaving out the world's edge keeps the neighbour lookups inside the grid. The
       // land sides are carried over from the old look, so the bank still faces the right way and
       // just its ground is wrong.
       for (int y = 1; y < WorldMaps::kH - 1; ++y)
         for (int x = 1; x < WorldMaps::kW - 1; ++x)
           if (w.At(x, y) >= 20 && w.At(x, y) <= 30 &&
               (w.At(x, y - 1) == 3 || w.At(x, y + 1) == 3 || w.At(x - 1, y) == 3 ||
                w.At(x + 1, y) == 3)) {
             // The same shore with its bank of sand.
             w.At({x, y}) = content::tiles::WaterCode(content::tiles::Ground::Sand,
                                                      content::tiles::LookOf(w.At(x, y)).land);
             return std::pair{x, y};
           }
       throw std::logic_error("no shore beside the snow");
     },
     "a bank of sand runs along snow"},
};

INSTANTIATE_TEST_SUITE_P(Validator, BrokenWorld, testing::ValuesIn(kWorldBreakages),
                         [](const testing::TestParamInfo<WorldBreakage>& info) {
                           // The same naming as for BrokenFolder: "a puddle" becomes "apuddle",
                           // and the names must stay unique.
                           std::string name;
                           for (char ch : std::string(info.param.what))
                             if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                           return name;
                         });

TEST(Validator, APageThatBreaksOffInTheMiddleOfASentenceIsCaught) {
  TempGameFolder f;
  content::WriteTables(f.Path());
  struct Case {
    const char* file;
    const char* sentenceEnd;
    const char* broken;
    const char* rule;
  } cases[] = {{"Daithen3.STS", "the land.", "the land", "the page ends"},
               {"Robot.TXT", "HAVE A NICE DAY.", "HAVE A NICE DAY", "ends in the middle"}};
  // The folder is not restored between the cases, so the second run still reports the first file
  // too; matching by file name keeps them apart.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.file);
    std::string text = f.ReadBack(k.file);
    const auto at = text.find(k.sentenceEnd);
    // Stops here if the page's wording has changed, as there would be no sentence to break.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(k.sentenceEnd).size(), k.broken);
    f.Write(k.file, text);
    const auto problems = content::validate::ValidateGameFolder(f.Path(), TablesOnly());
    EXPECT_TRUE(Names(problems, k.file, k.rule)) << Dump(problems);
  }
}

// A picture that reaches the bottom row of its cell: the slot summary would draw its feet over
// the line under the slot.
TEST(Validator, ALeaderPictureOverTheLineBetweenSlotsIsCaught) {
  TempGameFolder f;
  content::WriteTables(f.Path());
  // Of the 31 x 31 cells, ten in the bottom row are 0 and the rest 255, so row 30 alone is drawn
  // on.
  f.Write("GuardR.MSK",
          testing_support::MemoryImage(
              testing_support::SpriteBlock(
                  31, 31, [](int x, int y) { return y == 30 && x >= 10 && x < 20 ? 0 : 255; }),
              0));
  // Default options, because the picture checks have to run here. Other problems may be reported
  // as well; just those of this file count.
  const auto problems = content::validate::ValidateGameFolder(f.Path());
  EXPECT_TRUE(Names(problems, "GuardR.MSK", "row 30 must be clear")) << Dump(problems);
  // Makes sure the rule names the row that is drawn on and not the clear one above it.
  EXPECT_FALSE(Names(problems, "GuardR.MSK", "row 29 must be clear")) << Dump(problems);
}

}  // namespace
