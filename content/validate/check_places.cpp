// Towns, building interiors and home castles: every service reachable, every edge safe.
#include <queue>
#include <set>

#include "content/validate/game_rules.h"
#include "content/validate/world_view.h"
#include "place/tile_sets.h"

namespace content::validate {

namespace {

// The cells reachable from a start on one screen, walking by the given rule.
template <typename Walkable>
std::vector<uint8_t> Reach(const std::vector<int>& m, int start, Walkable walkable) {
  // One flag for each cell of a 10 x 6 screen. The start is marked without asking walkable, so a
  // caller that cares whether it is open must test it itself, as CheckTown does.
  std::vector<uint8_t> seen(60, 0);
  std::queue<int> q;
  seen[start] = 1;
  q.push(start);
  while (!q.empty()) {
    const int cell = q.front();
    q.pop();
    for (int d : {-10, 1, 10, -1}) {
      const int n = cell + d;
      // The column tests stop a sideways step from running into the next row: cell 9 plus 1 is 10,
      // which is inside the screen but not a neighbour.
      if (n < 0 || n >= 60 || (d == 1 && cell % 10 == 9) || (d == -1 && cell % 10 == 0)) continue;
      if (seen[n] || !walkable(m[n])) continue;
      seen[n] = 1;
      q.push(n);
    }
  }
  return seen;
}

// The building codes that CheckTown looks for all lie within 1 to 27. That is why it can ask
// whether such a cell was itself reached, while keepers indoors are met from a neighbouring cell.
bool TownWalk(int code) {
  return (code >= 1 && code <= 27) || (code >= 36 && code <= 47);
}
bool InteriorWalk(int code) {
  return (code >= 1 && code <= 27) || code == 41;
}

// A service or person is met by bumping into it from a reachable cell.
bool Met(const std::vector<int>& m, const std::vector<uint8_t>& seen, int code) {
  // The code's own cell need not be walkable; a reached cell beside it is enough. If the code
  // occurs several times, one copy that can be met satisfies the test.
  for (int cell = 0; cell < 60; ++cell) {
    if (m[cell] != code) continue;
    for (int d : {-10, 1, 10, -1}) {
      const int n = cell + d;
      if (n < 0 || n >= 60 || (d == 1 && cell % 10 == 9) || (d == -1 && cell % 10 == 0)) continue;
      if (seen[n]) return true;
    }
  }
  return false;
}

void CheckTown(Checker& c, const std::string& name) {
  const std::string f = name + ".MAP";
  const auto m = c.MapCodes(f);
  if (m.empty()) return;
  for (int code : m)
    if (code < 1 || code > 69) c.Fail(f, "a code outside 1..69");
  if (!TownWalk(m[54])) c.Fail(f, "the party arrives on cell 54, which must be a street");
  const auto seen = Reach(m, 54, TownWalk);
  const std::vector<std::pair<std::string, std::set<int>>> buildings = {
      {"hospital", {9, 20, 15}},
      {"church", {5, 6, 21, 14}},
      {"item store", {8, 19, 13}},
      {"weapon store", {7, 18, 12}},
      {"house", {3, 4, 16, 17, 11}}};
  for (const auto& [what, codes] : buildings) {
    bool found = false;
    // Any one reached cell with any of the building's codes will do, so a building may be drawn
    // with only some of them.
    for (int cell = 0; cell < 60; ++cell) found = found || (codes.count(m[cell]) && seen[cell]);
    if (!found) c.Fail(f, "the town has no " + what + " that can be walked to");
  }
}

void CheckInterior(Checker& c, const std::string& f, int service, bool store) {
  const auto m = c.MapCodes(f);
  if (m.empty()) return;
  for (int code : m)
    if (code < 1 || code > 69) c.Fail(f, "a code outside 1..69");
  const auto seen = Reach(m, 54, InteriorWalk);
  // A service of 0 means that there is no keeper to look for, as in the houses.
  if (service && !Met(m, seen, service)) c.Fail(f, "its keeper cannot be reached from the door");
  for (int code : m)
    if (code == 47 && !store) c.Fail(f, "a storekeeper outside a store reads no stock list");
}

bool CastleWalk(int code) {
  return code >= 1 && code <= 27;
}

void CheckCastle(Checker& c, const std::string& stem) {
  // The nine screens form a 3 x 3 grid numbered by rows: h % 3 is the column and h / 3 the row, so
  // screen 7 is the middle of the bottom row.
  std::vector<std::vector<int>> s(9);
  for (int h = 0; h < 9; ++h) {
    s[h] = c.MapCodes(stem + std::to_string(h) + ".MAP");
    // A missing screen ends the check, since the edge comparisons read neighbouring screens by
    // index.
    if (s[h].empty()) return;
    for (int code : s[h]) {
      if (code < 1 || code > 69) c.Fail(stem + std::to_string(h) + ".MAP", "a code outside 1..69");
      if (code == 6 || code == 64)
        c.Fail(stem + std::to_string(h) + ".MAP",
               "codes 6 and 64 mean different things in the castle programs");
    }
  }
  auto file = [&](int h) { return stem + std::to_string(h) + ".MAP"; };
  for (int h : {0, 1, 2})
    for (int col = 0; col < 10; ++col)
      if (CastleWalk(s[h][col])) c.Fail(file(h), "the top edge must be closed");
  for (int h : {0, 3, 6})
    for (int r = 0; r < 6; ++r)
      if (CastleWalk(s[h][r * 10])) c.Fail(file(h), "the left edge must be closed");
  // The right edge of screen 8 and the bottom edges of screens 6 to 8 are not required to be
  // closed.
  for (int h : {2, 5})
    for (int r = 0; r < 6; ++r)
      if (CastleWalk(s[h][r * 10 + 9])) c.Fail(file(h), "the right edge must be closed");
  for (int h = 0; h < 9; ++h) {
    // Cells are compared by whether they can be walked, not by code, so different tiles may meet
    // on an edge. Row 1 of screen 3 sets its cell 19 against cell 10 of screen 4.
    if (h % 3 != 2)
      for (int r = 0; r < 6; ++r)
        if (CastleWalk(s[h][r * 10 + 9]) != CastleWalk(s[h + 1][r * 10]))
          c.Fail(file(h), "the screen to the right disagrees on its edge");
    if (h < 6)
      for (int col = 0; col < 10; ++col)
        if (CastleWalk(s[h][50 + col]) != CastleWalk(s[h + 3][col]))
          c.Fail(file(h), "the screen below disagrees on its edge");
  }
  if (!CastleWalk(s[7][54])) c.Fail(file(7), "the party starts on cell 54, which must be open");
  if (stem == "Daithen") {
    // The path goes up column 4 from the bottom row to row 2 and then one cell left. On screen 7
    // it takes the whole of column 4.
    for (int cell : {54, 44, 34, 24, 23})
      if (!CastleWalk(s[1][cell]))
        c.Fail(file(1), "the opening walks over cell " + std::to_string(cell));
    for (int cell : {4, 14, 24, 34, 44, 54})
      if (!CastleWalk(s[7][cell]))
        c.Fail(file(7), "the opening walks over cell " + std::to_string(cell));
  }
}

}  // namespace

void CheckTownsAndCastles(Checker& c) {
  const auto towns = c.Items("Town.DAT");
  // A town record has six items and the last is the stem of its map. The bound leaves out an
  // incomplete record at the end.
  for (size_t r = 0; r + 6 <= towns.size(); r += 6) CheckTown(c, towns[r + 5]);
  // Each of the three letters needs the same five interiors, so a new letter here calls for five
  // more map files.
  for (const char* g : {"G", "S", "D"}) {
    const std::string s = g;
    CheckInterior(c, s + "Hosp.Map", 51, false);
    CheckInterior(c, s + "Church.Map", 50, false);
    CheckInterior(c, s + "IStore.Map", 47, true);
    CheckInterior(c, s + "WStore.Map", 47, true);
    CheckInterior(c, s + "House.Map", 0, false);
  }
  // The town, castle and story programs carry the names of their tiles' pictures themselves.
  for (place::TileSet set : {place::TileSet::Town, place::TileSet::Home, place::TileSet::Scene})
    for (int code = 1; code <= 69; ++code)
      c.NeedPicture(std::string(place::TilePicture(set, code)), "the tiles of the places");
  // Manors may name the same castle; the set has each castle checked once.
  std::set<std::string> stems;
  const auto m = c.Items("Manor.DAT");
  for (size_t r = 0; r + 8 <= m.size(); r += 8) stems.insert(m[r + 7]);
  for (const auto& stem : stems) CheckCastle(c, stem);
}

}  // namespace content::validate
