// The world maps, the place tables, the ways between them and the overview's markers.
#include <algorithm>
#include <cstdio>
#include <queue>
#include <set>

#include "content/validate/game_rules.h"
#include "content/validate/world_view.h"

namespace content::validate {

namespace {

// Takes four items in a row as sector, cell and pixel position. An item that is no number becomes
// -1, so one bad item does not stop the read. The caller must make sure that the items from at to
// at + 3 exist.
Pos ReadPos(const std::vector<std::string>& items, size_t at) {
  auto n = [&](size_t i) { return static_cast<int>(Number(items[at + i]).value_or(-1)); };
  return {n(0), n(1), n(2), n(3)};
}

// Sectors count from 1 but map files from 0: sector 21 is WORLD020.MAP and the last one, 238, is
// WORLD237.MAP.
std::string MapName(int sector) {
  char name[24];
  std::snprintf(name, sizeof name, "WORLD%03d.MAP", sector - 1);
  return name;
}

}  // namespace

std::vector<WorldView::Dungeon> ReadDungeonRecords(Checker& c) {
  std::vector<WorldView::Dungeon> out;
  auto d = c.Items("Cave.DAT");
  if (d.empty()) return out;
  // Item 0 is the record count, so the records start at item 1. A tail shorter than 13 items is
  // dropped; a full file has 1 + 13 * 13 = 170 items.
  for (size_t r = 1; r + 13 <= d.size(); r += 13)
    out.push_back({d[r + 1], ReadPos(d, r + 2), ReadPos(d, r + 6), d[r + 10],
                   static_cast<int>(Number(d[r + 11]).value_or(0)),
                   static_cast<int>(Number(d[r + 12]).value_or(0))});
  return out;
}

WorldView ReadWorld(Checker& c) {
  WorldView w;
  for (int s = 1; s <= 238; ++s) {
    const auto codes = c.MapCodes(MapName(s));
    if (codes.empty()) {
      w.complete = false;
      continue;
    }
    for (int cell = 0; cell < 60; ++cell) {
      const Pos p{s, cell, 0, 0};
      w.codes[p.gy() * kW + p.gx()] = codes[cell];
      if (codes[cell] < 1 || codes[cell] > 69)
        c.Fail(MapName(s), "cell " + std::to_string(cell) + " holds a code outside 1..69");
    }
  }
  auto t = c.Items("Town.DAT");
  for (size_t r = 0; r + 6 <= t.size(); r += 6) w.towns.push_back({ReadPos(t, r + 1), t[r + 5]});
  auto m = c.Items("Manor.DAT");
  for (size_t r = 0; r + 8 <= m.size(); r += 8)
    w.manors.push_back(
        {ReadPos(m, r + 1), m[r + 5], static_cast<int>(Number(m[r + 6]).value_or(0)), m[r + 7]});
  auto h = c.Items("Harbour.dat");
  for (size_t r = 0; r + 10 <= h.size(); r += 10)
    w.harbours.push_back({h[r], ReadPos(h, r + 1), ReadPos(h, r + 5), h[r + 9]});
  w.dungeons = ReadDungeonRecords(c);
  return w;
}

namespace {

void CheckPlaceRecords(Checker& c, const WorldView& w) {
  if (auto count = c.Items("Cave.DAT"); !count.empty() && Number(count[0]).value_or(0) != 13)
    c.Fail("Cave.DAT", "the record count must be 13");
  if (w.towns.size() != 11) c.Fail("Town.DAT", "must hold 11 town records");
  if (w.manors.size() != 17) c.Fail("Manor.DAT", "must hold 17 manor records");
  if (w.harbours.size() != 16) c.Fail("Harbour.dat", "must hold 16 harbour records");
  if (w.dungeons.size() != 13) c.Fail("Cave.DAT", "must hold 13 dungeon records");
  // Requires at p an entrance tile with a code from lo to hi, or equal to lo2, the one extra code
  // a manor may have; the other kinds pass -1. A bad position returns early, before the map is
  // asked about it.
  auto place = [&](const std::string& f, const Pos& p, int lo, int hi, int lo2,
                   const std::string& who) {
    if (!p.Valid() || !p.Corner()) {
      c.Fail(f, who + ": the position is not a cell with its pixel corner");
      return;
    }
    const int code = w.At(p.gx(), p.gy());
    if (!((code >= lo && code <= hi) || code == lo2))
      c.Fail(f, who + ": no entrance tile of its kind stands at its position");
    const int col = p.cell % 10, row = p.cell / 10;
    if (col == 0 || col == 9 || row == 0 || row == 5)
      c.Fail(f, who + ": an entrance on the sector border is never triggered");
  };
  for (const auto& t : w.towns) {
    place("Town.DAT", t.at, 35, 43, -1, t.name);
    if (t.name.size() > 8 || !FileNameChars(t.name))
      c.Fail("Town.DAT", t.name + ": a town name is its map's stem");
    if (std::string("This is the town of " + t.name + ".").size() > 37)
      c.Fail("Town.DAT", t.name + ": too long for the panel");
  }
  std::set<int> owners;
  for (const auto& m : w.manors) {
    place("Manor.DAT", m.at, 44, 52, 69, m.castle);
    // The insert fails on a second record for the same owner. Together with the demand for 17
    // records, unique owners within 1..17 mean that nobody is left out. An owner that is no number
    // was read as 0 and fails here.
    if (!owners.insert(m.owner).second || m.owner < 1 || m.owner > 17)
      c.Fail("Manor.DAT", m.castle + ": each character 1..17 owns exactly one castle");
    if (m.stem.size() > 7 || !FileNameChars(m.stem))
      c.Fail("Manor.DAT", m.castle + ": a screen stem of at most 7 letters");
    if (m.castle.size() > 14) c.Fail("Manor.DAT", m.castle + ": too long for the panel");
    // Owners 1 to 6 need nine screens, numbered 0 to 8 after the stem; the seven-letter limit
    // leaves room for that digit in an eight-character name.
    if (m.owner >= 1 && m.owner <= 6)
      for (int s = 0; s < 9; ++s)
        if (!c.Exists(m.stem + std::to_string(s) + ".MAP"))
          c.Fail(m.stem + std::to_string(s) + ".MAP", "missing: the castle of " + m.castle);
    if (m.owner == 1 && (m.castle != "Fasdar" || m.stem != "Daithen"))
      c.Fail("Manor.DAT", "the hero's castle is Fasdar with the screens Daithen");
    // Sector 21 cell 13 is world cell (63, 7), the start that CheckTiles and CheckReachable write
    // out as numbers, so all three must change together.
    if (m.owner == 1 && (m.at.sector != 21 || m.at.cell != 13))
      c.Fail("Manor.DAT", "the hero's castle stands where a new game starts, sector 21 cell 13");
  }
  for (const auto& h : w.harbours) {
    place("Harbour.dat", h.at, 53, 55, -1, "harbour " + h.id);
    if (h.id.size() != 1) c.Fail("Harbour.dat", "a harbour id is one letter");
    if (!h.to.Valid() || !h.to.Corner() || Blocked(w.At(h.to.gx(), h.to.gy())))
      c.Fail("Harbour.dat", "harbour " + h.id + ": the voyage must end on open ground");
    if (h.name.size() > 15) c.Fail("Harbour.dat", h.name + ": too long for the panel");
  }
  std::set<std::string> names;
  for (size_t k = 0; k < w.dungeons.size(); ++k) {
    const auto& d = w.dungeons[k];
    names.insert(d.name);
    place("Cave.DAT", d.at, 56, 68, -1, d.name);
    if (!d.back.Valid() || !d.back.Corner() || Blocked(w.At(d.back.gx(), d.back.gy())))
      c.Fail("Cave.DAT", d.name + ": the return position must be open ground");
    if (d.prefix.size() > 6 || !FileNameChars(d.prefix))
      c.Fail("Cave.DAT", d.name + ": a prefix of at most 6 letters");
    if (d.name.size() > 26 || d.name.find('"') != std::string::npos)
      c.Fail("Cave.DAT", d.name + ": the name does not fit");
    const bool passage = d.name == "Under Pass" || d.name == "Dungeon Pass";
    // Fails both ways: a passage name on another record, and another name on record 4 or 9 (k is 3
    // or 8). Two records with the same passage name pass here, but the search for both names after
    // the loop catches them.
    if (passage != (k == 3 || k == 8))
      c.Fail("Cave.DAT", "records 4 and 9 are the two passage ends");
  }
  for (const auto& n : kGatedDungeons)
    if (!names.count(n)) c.Fail("Cave.DAT", "no record for the dungeon " + n);
  for (const char* n : {"Under Pass", "Dungeon Pass"})
    if (!names.count(n)) c.Fail("Cave.DAT", std::string("no record for the passage ") + n);
}

void CheckTiles(Checker& c, const WorldView& w) {
  // CheckPlaceRecords goes from record to tile; counting the records on each cell lets the loop
  // below go from tile to record and find tiles with none or several.
  std::map<std::pair<int, int>, int> entrances;  // cell -> records naming it
  for (const auto& t : w.towns) ++entrances[{t.at.gx(), t.at.gy()}];
  for (const auto& m : w.manors) ++entrances[{m.at.gx(), m.at.gy()}];
  for (const auto& h : w.harbours) ++entrances[{h.at.gx(), h.at.gy()}];
  for (const auto& d : w.dungeons) ++entrances[{d.at.gx(), d.at.gy()}];
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const int code = w.At(x, y);
      // The world is 14 sectors wide, each 10 cells by 6: (63, 7) gives sector 1 * 14 + 6 + 1 = 21
      // and cell 1 * 10 + 3 = 13.
      const Pos p{(y / 6) * 14 + x / 10 + 1, (y % 6) * 10 + x % 10};
      const std::string f = MapName(p.sector);
      const std::string at = "cell " + std::to_string(p.cell);
      const bool rim = x == 0 || y == 0 || x == kW - 1 || y == kH - 1;
      if (rim && !Blocked(code)) c.Fail(f, at + ": the edge of the world must be blocked");
      if (code >= 35 && code <= 69) {
        auto it = entrances.find({x, y});
        if (it == entrances.end())
          c.Fail(f, at + ": an entrance tile without its record");
        else if (it->second > 1)
          c.Fail(f, at + ": an entrance tile with two records");
        bool plain = false;
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          // At the edge of the world the clamp yields the tile itself, which is an entrance and so
          // does not count as open ground.
          const int n = w.At(std::clamp(x + dx, 0, kW - 1), std::clamp(y + dy, 0, kH - 1));
          plain = plain || (!Blocked(n) && (n < 35 || n > 69));
        }
        if (!plain) c.Fail(f, at + ": an entrance needs open ground beside it");
      }
      // Only the right and lower borders are compared, so each pair of facing cells is reported
      // once. The two must agree on being blocked, not on their codes.
      if (x % 10 == 9 && x + 1 < kW && Blocked(code) != Blocked(w.At(x + 1, y)))
        c.Fail(f, at + ": the facing cell of the sector to the right disagrees");
      if (y % 6 == 5 && y + 1 < kH && Blocked(code) != Blocked(w.At(x, y + 1)))
        c.Fail(f, at + ": the facing cell of the sector below disagrees");
    }
  const int start = w.At(63, 7);
  if (Blocked(start)) c.Fail(MapName(21), "cell 13: the new game starts on a blocked cell");
}

// Every entrance can be reached from the start, on foot, by ship or by the passage.
void CheckReachable(Checker& c, const WorldView& w, std::vector<uint8_t>& seen) {
  // Breadth-first flood from the start. The result stays in seen, one byte a cell at y * kW + x,
  // for CheckMarkers.
  seen.assign(kW * kH, 0);
  std::queue<std::pair<int, int>> q;
  auto visit = [&](int x, int y) {
    // Cells are marked when queued, so none is queued twice and loops of voyages or passages end.
    // The bounds come first because they guard the index into seen.
    if (x < 0 || y < 0 || x >= kW || y >= kH || seen[y * kW + x] || Blocked(w.At(x, y))) return;
    seen[y * kW + x] = 1;
    q.push({x, y});
  };
  visit(63, 7);
  while (!q.empty()) {
    auto [x, y] = q.front();
    q.pop();
    // Harbours and dungeons are one-way links, from the entrance to the landing or return cell;
    // the opposite way is not implied.
    for (const auto& h : w.harbours)
      if (h.at.gx() == x && h.at.gy() == y) visit(h.to.gx(), h.to.gy());
    for (const auto& d : w.dungeons)
      if (d.at.gx() == x && d.at.gy() == y) visit(d.back.gx(), d.back.gy());
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) visit(x + dx, y + dy);
  }
  auto need = [&](const std::string& f, const Pos& p, const std::string& who) {
    // A position that is not valid is passed over: CheckPlaceRecords has reported it, and it could
    // index outside seen.
    if (p.Valid() && !seen[p.gy() * kW + p.gx()])
      c.Fail(f, who + ": cannot be reached from the start");
  };
  for (const auto& t : w.towns) need("Town.DAT", t.at, t.name);
  for (const auto& m : w.manors) need("Manor.DAT", m.at, m.castle);
  for (const auto& h : w.harbours) need("Harbour.dat", h.at, "harbour " + h.id);
  for (const auto& d : w.dungeons) need("Cave.DAT", d.at, d.name);
}

}  // namespace

void CheckMarkers(Checker& c, const WorldView& w, const std::vector<uint8_t>& reachable);
void CheckWorldTiles(Checker& c, const WorldView& w);

void CheckWorld(Checker& c) {
  const auto w = ReadWorld(c);
  // The later checks compare neighbours all over the map, so a gap would make them report faults
  // that are not there.
  if (!w.complete) return;
  CheckPlaceRecords(c, w);
  CheckTiles(c, w);
  CheckWorldTiles(c, w);
  std::vector<uint8_t> reachable;
  // Must run before CheckMarkers, which takes the cells marked here.
  CheckReachable(c, w, reachable);
  CheckMarkers(c, w, reachable);
}

}  // namespace content::validate
