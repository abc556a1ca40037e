#include "content/tables/dungeon_maps.h"

#include <algorithm>
#include <cstdio>
#include <queue>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/tables/dungeon_layout.h"
#include "content/tables/game_files.h"
#include "content/tables/tile_codes.h"

namespace content {

namespace {

namespace T = content::tiles;

// What the farthest screen of a dungeon holds, and from which side it is met.
struct StoryTile {
  int16_t code;
  int approach;  // the step from the approach cell onto the tile: -10 up, +1 right, ...
};

struct DungeonPlan {
  const char* name;
  T::DungeonStyle style;
  StoryTile story;  // code 0: none
};

const DungeonPlan kPlans[] = {
    {"Kelvar Mine", T::kMineStyle, {0, 0}},
    {"Zodiac Cave", T::kCaveStyle, {T::kZodiacTile, -10}},
    {"Misty Tower", T::kTowerStyle, {T::kMistTile, -1}},
    {"The Apocalypse", T::kRuinsStyle, {T::kRobotTile, 10}},
    {"Aboo's Cavern", T::kCaveStyle, {T::kAbooTile, 10}},
    {"Heftak Ruins", T::kRuinsStyle, {T::kAltarTile, 10}},
    {"Masreth's Cave", T::kCaveStyle, {T::kDragonTile, 1}},
    {"Orlan Crypt", T::kRuinsStyle, {0, 0}},
    {"Rezmus' Ruins", T::kRuinsStyle, {T::kRezmusTile, 1}},
    {"Viira's Tower", T::kTowerStyle, {T::kViiraTile, -10}},
    {"Tower of Infinite", T::kCastleStyle, {T::kZodiac2Tile, 1}},
};

struct Screen {
  CellCodes cells{};
  std::vector<int> points;                                   // cells the local maze must join
  std::vector<uint8_t> fixed = std::vector<uint8_t>(60, 0);  // walls and tiles not to carve
};

bool Interior(int cell) {
  const int r = cell / 10, c = cell % 10;
  return r >= 1 && r <= 4 && c >= 1 && c <= 8;
}

void Fix(Screen& s, int cell, int16_t code) {
  s.cells[cell] = code;
  s.fixed[cell] = 1;
}

// A hall of two or three rows by three to five columns somewhere in the interior, joined to the
// rest of the screen like any other point. Walls and tiles already placed stay.
void CarveRoom(Screen& s, const T::DungeonStyle& style, MapRandom& rnd) {
  const int rows = 2 + rnd.Below(2), cols = 3 + rnd.Below(3);
  const int top = 1 + rnd.Below(5 - rows), left = 1 + rnd.Below(9 - cols);
  int inside = -1;
  for (int r = top; r < top + rows; ++r)
    for (int c = left; c < left + cols; ++c)
      if (!s.fixed[r * 10 + c]) {
        s.cells[r * 10 + c] = style.floor;
        inside = r * 10 + c;
      }
  if (inside >= 0) s.points.push_back(inside);
}

// Joins every point of a screen with winding corridors through its interior.
void CarveScreen(Screen& s, const T::DungeonStyle& style, MapRandom& rnd) {
  std::vector<int> weight(60);
  for (auto& w : weight) w = 1 + rnd.Below(9);
  // Only what the corridors have joined counts as reached: the openings in the edges are
  // floor already but lead nowhere yet.
  std::vector<uint8_t> open(60, 0);
  if (s.points.empty()) return;
  open[s.points[0]] = 1;
  if (!s.fixed[s.points[0]]) s.cells[s.points[0]] = style.floor;
  for (size_t k = 1; k < s.points.size(); ++k) {
    const int from = s.points[k];
    std::vector<int> cost(60, 1 << 30), prev(60, -1);
    using Item = std::pair<int, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> q;
    cost[from] = 0;
    q.push({0, from});
    int reached = -1;
    while (!q.empty()) {
      auto [c, cell] = q.top();
      q.pop();
      if (c != cost[cell]) continue;
      if (open[cell] && cell != from) {
        reached = cell;
        break;
      }
      for (int d : {-10, 1, 10, -1}) {
        const int next = cell + d;
        if (next < 0 || next >= 60) continue;
        if ((d == 1 && cell % 10 == 9) || (d == -1 && cell % 10 == 0)) continue;
        if (!Interior(next) && !open[next]) continue;
        if (s.fixed[next] && s.cells[next] != style.floor && !open[next]) continue;
        const int nc = c + weight[next];
        if (nc < cost[next]) {
          cost[next] = nc;
          prev[next] = cell;
          q.push({nc, next});
        }
      }
    }
    if (reached < 0) {
      if (open[from]) continue;
      throw std::logic_error("a dungeon screen cannot be joined up");
    }
    for (int c = reached; c >= 0; c = prev[c]) {
      if (!s.fixed[c]) s.cells[c] = style.floor;
      open[c] = 1;
    }
  }
  // A few dead ends, so that the way on is not always the only way.
  for (int branch = 0; branch < 2; ++branch) {
    int cell = 11 + rnd.Below(4) * 10 + rnd.Below(8);
    if (!open[cell]) continue;
    for (int step = 0; step < 4; ++step) {
      const int d = std::vector<int>{-10, 1, 10, -1}[rnd.Below(4)];
      const int next = cell + d;
      if (!Interior(next) || s.fixed[next]) break;
      s.cells[next] = style.floor;
      cell = next;
    }
  }
}

std::vector<CellCodes> BuildDungeon(const DungeonPlan& plan, int level, uint32_t seed) {
  MapRandom rnd(seed);
  // Deeper dungeons spread over more of their hundred screens.
  ScreenLayout layout = PlanScreens(std::min(80, 30 + 3 * level), rnd);
  auto& order = layout.order;
  auto& depth = layout.depth;
  auto& links = layout.links;
  const int goal = layout.goal;

  std::vector<Screen> screens(101);
  for (int s = 1; s <= 100; ++s) screens[s].cells.fill(plan.style.wall);
  // The entrance: cell 54 of screen 95, with the way in above it.
  Fix(screens[95], 54, plan.style.floor);
  screens[95].points.push_back(44);

  // Passages first, so that their cells are free on both screens.
  for (auto& l : links) {
    if (!l.passage) continue;
    auto& A = screens[l.a];
    auto& B = screens[l.b];
    const bool side = l.b - l.a == 1;
    for (int tries = 0; tries < 200; ++tries) {
      const int cell = 11 + rnd.Below(4) * 10 + rnd.Below(8);
      std::vector<int> around =
          side ? std::vector<int>{cell - 10, cell + 10} : std::vector<int>{cell - 1, cell + 1};
      const int access =
          side ? (cell % 10 <= 4 ? cell + 1 : cell - 1) : (cell / 10 <= 2 ? cell + 10 : cell - 10);
      bool free = true;
      for (auto* sc : {&A, &B})
        for (int c : {cell, access, around[0], around[1]})
          if (sc->fixed[c] || sc->cells[c] != plan.style.wall) free = false;
      if (!free || !Interior(access)) continue;
      // Stairs are walled in at left and right, doors above and below.
      if (side) {
        Fix(A, cell, T::kDoorEast);
        Fix(B, cell, T::kDoorWest);
      } else {
        // a is the upper screen: its stairs lead down to b, b's stairs up to a.
        Fix(A, cell, T::kStairsDown);
        Fix(B, cell, T::kStairsUp);
      }
      for (auto* sc : {&A, &B}) {
        for (int c : around) Fix(*sc, c, plan.style.wall);
        Fix(*sc, access, plan.style.floor);
        sc->points.push_back(access);
      }
      l.at = cell;
      break;
    }
    if (l.at == 0) l.passage = false, l.at = side ? 2 : 4;  // no room: an opening instead
  }
  auto openEdge = [&](int a, int b, int at) {
    auto& A = screens[a];
    auto& B = screens[b];
    const bool side = b - a == 1;
    // Move the opening off cells that stairs or doors have walled in.
    for (int tries = 0; tries < 8; ++tries) {
      const int innerA = side ? at * 10 + 8 : 40 + at, innerB = side ? at * 10 + 1 : 10 + at;
      const bool freeA = !A.fixed[innerA] || A.cells[innerA] == plan.style.floor;
      const bool freeB = !B.fixed[innerB] || B.cells[innerB] == plan.style.floor;
      if (freeA && freeB) break;
      at = side ? 1 + (at % 4) : 1 + (at % 8);
    }
    if (side) {
      Fix(A, at * 10 + 9, plan.style.floor);
      Fix(B, at * 10, plan.style.floor);
      Fix(A, at * 10 + 8, plan.style.floor);
      Fix(B, at * 10 + 1, plan.style.floor);
      A.points.push_back(at * 10 + 8);
      B.points.push_back(at * 10 + 1);
    } else {
      Fix(A, 50 + at, plan.style.floor);
      Fix(B, at, plan.style.floor);
      Fix(A, 40 + at, plan.style.floor);
      Fix(B, 10 + at, plan.style.floor);
      A.points.push_back(40 + at);
      B.points.push_back(10 + at);
    }
  };
  for (const auto& l : links)
    if (!l.passage) openEdge(l.a, l.b, l.at);

  if (plan.story.code != 0) {
    auto& g = screens[goal];
    // The figure sits in a pocket that opens only on its trigger side.
    int tile = 0;
    for (int tries = 0; tries < 400 && tile == 0; ++tries) {
      const int cell = 22 + rnd.Below(2) * 10 + rnd.Below(6);
      const int approach = cell - plan.story.approach;
      bool free = Interior(approach);
      for (int c : {cell, cell - 10, cell + 10, cell - 1, cell + 1})
        if (g.fixed[c] && g.cells[c] != plan.style.wall) free = false;
      if (cell == 15 || cell == 10 || approach == 15) free = false;
      if (free) tile = cell;
    }
    if (tile == 0) throw std::logic_error(std::string("no room for the figure in ") + plan.name);
    const int approach = tile - plan.story.approach;
    for (int c : {tile - 10, tile + 10, tile - 1, tile + 1})
      if (c != approach) Fix(g, c, plan.style.wall);
    Fix(g, tile, plan.story.code);
    Fix(g, approach, plan.style.floor);
    g.points.push_back(approach);
    // The dragon's fight is drawn on cell 10, the Zodiac's second form on cell 15.
    if (plan.story.code == T::kDragonTile) {
      if (depth[goal - 1] < 0) {
        depth[goal - 1] = depth[goal] + 1;
        order.push_back(goal - 1);
      }
      openEdge(goal - 1, goal, 1);
    }
    if (plan.story.code == T::kZodiac2Tile) g.points.push_back(15);
  }

  // Halls on the figure's screen, on most dead ends and here and there on the way.
  const auto linkCount = LinkCounts(layout);
  for (int s : order) {
    if (s == goal || (linkCount[s] == 1 && rnd.Chance(70)) || rnd.Chance(25))
      CarveRoom(screens[s], plan.style, rnd);
    CarveScreen(screens[s], plan.style, rnd);
  }
  if (plan.story.code == T::kDragonTile && screens[goal].cells[10] != plan.style.floor)
    throw std::logic_error("the dragon's backdrop cell is not floor");
  if (plan.story.code == T::kZodiac2Tile && screens[goal].cells[15] != plan.style.floor)
    throw std::logic_error("the second form's backdrop cell is not floor");
  std::vector<CellCodes> out(100);
  for (int s = 1; s <= 100; ++s) out[s - 1] = screens[s].cells;
  return out;
}

}  // namespace

void WriteDungeonMaps(const std::filesystem::path& gameDir, const World& world) {
  uint32_t seed = 1;
  for (const auto& plan : kPlans) {
    const DungeonPlace* place = nullptr;
    for (const auto& d : world.dungeons)
      if (d.name == plan.name) place = &d;
    if (!place) throw std::logic_error(std::string("no dungeon record for ") + plan.name);
    // A layout whose pieces get in each other's way is drawn again from the next seed.
    std::vector<CellCodes> screens;
    for (int attempt = 0; screens.empty(); ++attempt) {
      try {
        screens = BuildDungeon(plan, place->level, seed * 7919u + attempt * 104729u);
      } catch (const std::logic_error&) {
        if (attempt == 200) throw;
      }
    }
    ++seed;
    for (int s = 0; s < 100; ++s) {
      char number[4];
      std::snprintf(number, sizeof number, "%02d", s);
      WriteGameFile(gameDir, place->prefix + number + ".MAP", MapFileText(screens[s]));
    }
  }
}

}  // namespace content
