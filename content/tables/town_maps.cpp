/*
 * Turns plans drawn in characters into screens of ten by six tile codes and writes each screen as
 * a map file. Plan handles towns and Interior handles buildings, one screen at a time, while
 * CastleCodes builds a castle of nine screens as one grid that WriteCastleMaps then cuts apart. A
 * Style supplies the codes that depend on the terrain, and the other codes are the same
 * everywhere. Malformed town and castle plans raise logic_error before their map is written.
 * WriteTownMaps needs a world whose town entrances already have their codes, because it reads each
 * town's style from them.
 */
#include "content/tables/town_maps.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "content/tables/game_files.h"

namespace content {

namespace {

// The codes of one building style (grass, snow, desert) on a town or castle map.
struct Style {
  // The constants below fill these fields by position and all are of one type, so a changed order
  // would still compile but swap pictures. Note that itemStore comes before weaponStore: 8, then 7
  // for grass.
  int16_t street, ground, tree, house1, house2, church, itemStore, weaponStore, hospital, hill;
};
constexpr Style kGrassStyle{10, 1, 2, 3, 4, 5, 8, 7, 9, 48};
// Street and ground are both 22 in snow, so '.' and ',' look alike there; the desert does the same
// with 24.
constexpr Style kSnowStyle{22, 22, 23, 16, 17, 21, 19, 18, 20, 49};
// The desert has one house picture, used for both house fields, and takes its hill code from the
// grass style.
constexpr Style kDesertStyle{24, 24, 25, 11, 11, 14, 13, 12, 15, 48};

// Letters other than 'S' and 'D' fall back to grass.
const Style& StyleOf(char letter) {
  return letter == 'S' ? kSnowStyle : letter == 'D' ? kDesertStyle : kGrassStyle;
}

// Town plans: '.' street, ',' open ground, 't' trees, 'h' house, 'c' church, 'i' item store,
// 'w' weapon store, 'o' hospital, 'p' townsfolk, 'm' hills, '~' pond. The party arrives on
// cell 54, a street in the bottom row.
const std::vector<std::vector<const char*>> kTownPlans = {
    {"tthm,,cmtt", "t.......,t", "w.i.p..o.h", "..........", "h.h,t,h.,t", "tt,..,.ttt"},
    {"mmt,hh,tmm", "t,......,t", "h.c..w..ih", "t...pp...t", "to.,..,.ht", "tt,,.,,ttt"},
    {"~~,h..h,tt", "~,........", "t.i.w..c.h", "t........p", "h.o..h...t", "ttt,.,,,tt"},
};

// Expects six rows and fills the cells row by row. Mirroring flips columns in rows 0 to 4 only:
// the arrival cell 54 is row 5, column 4, and a flip would bring in column 5, which is open ground
// in all three plans, not street.
CellCodes Plan(const std::vector<const char*>& rows, const Style& s, bool mirrored) {
  CellCodes cells{};
  // Both counters follow the finished map from left to right, so in a mirrored town the sequence
  // of houses and people starts from the other side of the plan.
  int person = 0, house = 0;
  for (int r = 0; r < 6; ++r) {
    const std::string row = rows[r];
    // Checked before use because the column index runs up to 9 in either direction.
    if (row.size() != 10) throw std::logic_error("town plan row is not ten cells wide");
    for (int c = 0; c < 10; ++c) {
      // A mirrored plan keeps the arrival street where it is.
      const char ch = row[mirrored && r < 5 ? 9 - c : c];
      // The street is the default, so '.' and unlisted characters both end up as street.
      int16_t code = s.street;
      switch (ch) {
        case ',':
          code = s.ground;
          break;
        case 't':
          code = s.tree;
          break;
        case 'h':
          code = (house++ % 2) ? s.house2 : s.house1;
          break;
        case 'c':
          code = s.church;
          break;
        case 'i':
          code = s.itemStore;
          break;
        case 'w':
          code = s.weaponStore;
          break;
        case 'o':
          code = s.hospital;
          break;
        case 'p':
          // Cycles through the four townsfolk codes 36 to 39; a fifth person would be 36 again.
          code = static_cast<int16_t>(36 + person++ % 4);
          break;
        case 'm':
          code = s.hill;
          break;
        case '~':
          code = 53;
          break;
        default:
          break;
      }
      cells[r * 10 + c] = code;
    }
  }
  return cells;
}

// Interiors: '#' wall, '.' floor, 'D' doctor, 'M' priest, 'S' storekeeper, 'p' people,
// 'b' bed, 'T' table, 'B' bookshelf, '=' counter. The door is cell 54.
const std::vector<const char*> kHospital = {"##########", "#b.b.D.b.#", "#........#",
                                            "#.p....p.#", "#b......b#", "####.#####"};
const std::vector<const char*> kChurch = {"##########", "#BB.M..BB#", "#........#",
                                          "#T.p..p.T#", "#T......T#", "####.#####"};
const std::vector<const char*> kItemStore = {"##########", "#B==S==BB#", "#........#",
                                             "#T.p.....#", "#.TT...p.#", "####.#####"};
const std::vector<const char*> kWeaponStore = {"##########", "#BB=S=BBB#", "#........#",
                                               "#.p...TT.#", "#TT......#", "####.#####"};
const std::vector<const char*> kHouse = {"##########", "#b.B..B.b#", "#...p....#",
                                         "#.TT...p.#", "#.TT..b..#", "####.#####"};

// The row widths are not checked here, so each plan must have six rows of at least ten characters.
// personShift moves the start of the cycle of people: with a shift of 3, the two people in the
// church become 39 and then 36.
CellCodes Interior(const std::vector<const char*>& rows, int personShift) {
  CellCodes cells{};
  int person = personShift;
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 10; ++c) {
      int16_t code = 41;
      switch (rows[r][c]) {
        case '#':
          code = 42;
          break;
        case 'D':
          code = 51;
          break;
        case 'M':
          code = 50;
          break;
        case 'S':
          code = 47;
          break;
        case 'p':
          code = static_cast<int16_t>(36 + person++ % 4);
          break;
        case 'b':
          code = 44;
          break;
        case 'T':
          code = 45;
          break;
        case 'B':
          code = 46;
          break;
        case '=':
          code = 43;
          break;
        default:
          break;
      }
      cells[r * 10 + c] = code;
    }
  return cells;
}

// The home castle as one plan of 3 x 3 screens (30 x 18 cells). 'W' castle wall, 'G' guard,
// 'K' the king in his bed, 'R' the royal bed, 's' servants, 'P' the peasant, 'B' bookshelf,
// 'T' table, 'o' hospital, 'c' church, 'h' house, '~' moat. Screen 1 is the king's bedroom of
// the opening, screen 7 the gate where the party starts.
const char* const kCastlePlan[18] = {
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",  //
    "WB..s..B.WW....KR..WW,,t,c,t,W",  //
    "W........WW........WW,,,,,,,,W",  //
    "W.s....T.......s....,,,,,,,,,W",  //
    "W........WW........WW,,h,,,,,W",  //
    "WWWW..WWWWWWWW..WWWWWWWW,,WWWW",  //
    "WWWW..WWWWWWWW..WWWWWWWW,,WWWW",  //
    "WG..,,..GWW.,......WW..,,,..oW",  //
    "W..h.....WW.,......WW........W",  //
    "W.........,..P..........s....W",  //
    "W.h......WW........WW...h....W",  //
    "WWWW..WWWWWWWW..WWWWWWWW..WWWW",  //
    "WWWW..WWWWWWWW..WWWWWWWW..WWWW",  //
    "W,,t,,,t,WW.G....G.WW,,,h,,t,W",  //
    "W,P,,,,,,,,,,,..,,,,,,,,,,,,,W",  //
    "Wt,,h,,,tWW,,,..,,,WW,,,,,,h,W",  //
    "W,,,,,,,,WW,,,..,,,WW,t,,,,,,W",  //
    "WWWWWWWWWWWWWW..WWWWWWWWWWWWWW",  //
};

// This range takes in ground, paving, trees and building fronts, while walls, people and furniture
// have higher codes. The indoor floor code 41 lies outside it, so castle floors use 10 instead.
bool CastleWalkable(int16_t code) {
  return code >= 1 && code <= 27;
}

// Fills the whole 30 by 18 grid first and then compares the cells that meet where two screens
// join, so a plan with mismatched edges is refused.
std::vector<int16_t> CastleCodes(const Style& s) {
  std::vector<int16_t> codes(30 * 18);
  // The counters run over the whole castle and not per screen, so the plan's four servants get 59,
  // 60, 61 and 62.
  int servant = 0, house = 0;
  for (int y = 0; y < 18; ++y) {
    const std::string row = kCastlePlan[y];
    if (row.size() != 30) throw std::logic_error("castle plan row is not thirty cells wide");
    for (int x = 0; x < 30; ++x) {
      int16_t code = 10;  // paved courtyard
      switch (row[x]) {
        case 'W':
          code = 52;
          break;
        case ',':
          code = s.ground == 10 ? 1 : s.ground;
          break;
        case 't':
          code = s.tree;
          break;
        case 'G':
          code = 63;
          break;
        case 'K':
          code = 58;
          break;
        case 'R':
          code = 57;
          break;
        case 's':
          code = static_cast<int16_t>(59 + servant++ % 4);
          break;
        case 'P':
          code = 40;
          break;
        case 'B':
          code = 46;
          break;
        case 'T':
          code = 45;
          break;
        case 'o':
          code = s.hospital;
          break;
        case 'c':
          code = s.church;
          break;
        case 'h':
          code = (house++ % 2) ? s.house2 : s.house1;
          break;
        case '~':
          code = 53;
          break;
        default:
          break;
      }
      codes[y * 30 + x] = code;
    }
  }
  // The walker crosses between screens without looking at the cell it arrives on.
  for (int y = 0; y < 18; ++y)
    for (int x : {9, 19})
      if (CastleWalkable(codes[y * 30 + x]) != CastleWalkable(codes[y * 30 + x + 1]))
        throw std::logic_error("castle screens disagree at a side edge");
  // Rows 5 and 11 are the bottom rows of the upper and middle screens. Row 17 has no screen below
  // it, so its gate is not compared.
  for (int y : {5, 11})
    for (int x = 0; x < 30; ++x)
      if (CastleWalkable(codes[y * 30 + x]) != CastleWalkable(codes[(y + 1) * 30 + x]))
        throw std::logic_error("castle screens disagree at a top edge");
  return codes;
}

}  // namespace

void WriteTownMaps(const std::filesystem::path& gameDir, const World& world) {
  for (size_t k = 0; k < world.towns.size(); ++k) {
    const auto& t = world.towns[k];
    const int16_t code = world.At(t.at);
    // Follows the order of the town entrance codes: 35 and 36 are grass, 38 and 39 snow, 41 and 42
    // desert. The higher limit has to be tested first, or desert towns would come out as snow.
    const char style = code >= 41 ? 'D' : code >= 38 ? 'S' : 'G';
    // Towns 0 to 2 use the three plans as drawn, 3 to 5 the same plans mirrored, and from town 6
    // the sequence repeats. Town 10 gets plan 1 mirrored, since 10 / 3 is 3, an odd number.
    const auto cells = Plan(kTownPlans[k % kTownPlans.size()], StyleOf(style), (k / 3) % 2 == 1);
    WriteGameFile(gameDir, t.name + ".MAP", MapFileText(cells));
  }
}

void WriteInteriorMaps(const std::filesystem::path& gameDir) {
  const char styles[3] = {'G', 'S', 'D'};
  for (int s = 0; s < 3; ++s) {
    const std::string g(1, styles[s]);
    // The three styles share one room plan and differ only in the file's first letter and the
    // people, whose starting point moves on by one with each style.
    WriteGameFile(gameDir, g + "Hosp.Map", MapFileText(Interior(kHospital, s)));
    WriteGameFile(gameDir, g + "Church.Map", MapFileText(Interior(kChurch, s + 1)));
    WriteGameFile(gameDir, g + "IStore.Map", MapFileText(Interior(kItemStore, s + 2)));
    WriteGameFile(gameDir, g + "WStore.Map", MapFileText(Interior(kWeaponStore, s + 3)));
    WriteGameFile(gameDir, g + "House.Map", MapFileText(Interior(kHouse, s)));
  }
}

void WriteCastleMaps(const std::filesystem::path& gameDir) {
  for (const auto& castle : kCastles) {
    const auto codes = CastleCodes(StyleOf(castle.style));
    for (int h = 0; h < 9; ++h) {
      CellCodes cells{};
      for (int cell = 0; cell < 60; ++cell) {
        // Screen h sits at column h % 3 and row h / 3 of the castle. Screen 7, cell 54 gives x =
        // 10 + 4 = 14 and y = 12 + 5 = 17, the left cell of the gate in the bottom wall.
        const int x = (h % 3) * 10 + cell % 10, y = (h / 3) * 6 + cell / 10;
        cells[cell] = codes[y * 30 + x];
      }
      // The digit is the screen number 0 to 8, as in Arcan7.MAP for the gate screen.
      WriteGameFile(gameDir, std::string(castle.stem) + std::to_string(h) + ".MAP",
                    MapFileText(cells));
    }
  }
}

}  // namespace content
