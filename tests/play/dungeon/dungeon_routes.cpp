/*
 * Builds key scripts through a dungeon by breadth-first search over spots, each a screen and a
 * cell in rows of ten. The public queries differ only in the goal they hand to the one search,
 * which notes for each spot how it was first reached. The keys are then rebuilt by following those
 * notes back to the start.
 */
#include "tests/play/dungeon/dungeon_routes.h"

#include <deque>
#include <map>
#include <utility>

namespace dungeon_play {

using dungeon::Direction;
using dungeon::Step;

struct DungeonMaps::Goal {
  enum Kind { Figure, Exit, Farthest } kind;
  // Compared only for a Figure goal; walls, floor and passages are handled before that comparison
  // and so can never be the figure.
  Step figure = Step::Floor;
};

namespace {

struct Move {
  bool possible = false;
  bool endsRoute = false;  // the figure met, or the way out below the bottom row
  Spot to;
  bool rolls = false;  // a step onto floor, after which a battle may come
};

// The index into this order is shared with kKeys and the per-direction arrays in Search, so all
// must change together.
constexpr Direction kDirections[] = {Direction::Up, Direction::Right, Direction::Down,
                                     Direction::Left};
constexpr const char* kKeys[] = {"up", "right", "down", "left"};

bool InGrid(int screen) {
  return screen >= 1 && screen <= 100;
}

}  // namespace

std::optional<Route> DungeonMaps::Search(Spot from, const Goal& goal,
                                         const std::string& afterRoll) const {
  // The walker's own rules: over the edges (the step down from the last row of screens leaves),
  // through passages to the same cell of the next screen, onto floor; the story's tiles only as
  // the goal.
  auto tryMove = [&](Spot at, int d) {
    Move move;
    const int cell = at.cell;
    // Cell 54 lies on the bottom row: a step down from screen 85 lands on cell 4 of screen 95.
    const bool edge[] = {cell < 10, cell % 10 == 9, cell >= 50, cell % 10 == 0};
    const int screenShift[] = {-10, 1, 10, -1},
              edgeCell[] = {cell + 50, cell - 9, cell - 50, cell + 9};
    const int cellShift[] = {-10, 1, 10, -1};
    if (edge[d]) {
      const int next = at.screen + screenShift[d];
      // Must precede InGrid: down from screen 90 gives 100, which InGrid would accept.
      if (d == 2 && next > 99) {
        move.possible = move.endsRoute = goal.kind == Goal::Exit;
        return move;
      }
      // The tile arrived on is not looked at, and no roll follows.
      move.possible = InGrid(next);
      move.to = {next, edgeCell[d]};
      return move;
    }
    const int target = cell + cellShift[d];
    const dungeon::TileStep tile = dungeon::DungeonTileSet(
        screens_[static_cast<size_t>(at.screen)][static_cast<size_t>(target)], kDirections[d]);
    switch (tile.step) {
      case Step::Wall:
        return move;
      case Step::Floor:
        move = {true, false, {at.screen, target}, true};
        return move;
      case Step::Passage:
        move.possible = InGrid(at.screen + tile.screenShift);
        move.to = {at.screen + tile.screenShift, target};
        return move;
      default:
        move.possible = move.endsRoute = goal.kind == Goal::Figure && tile.step == goal.figure;
        return move;
    }
  };

  // Doubles as the visited set; the start is its own predecessor.
  std::map<Spot, std::pair<Spot, std::string>> came{{from, {from, ""}}};
  auto pathTo = [&](Spot end, std::string last) {
    Route route{"", end, std::move(last)};
    for (Spot at = end; !(at == from); at = came[at].first)
      route.keys = came[at].second + " " + route.keys;
    return route;
  };
  std::deque<Spot> open{from};
  Spot farthest = from;
  while (!open.empty()) {
    const Spot at = open.front();
    open.pop_front();
    // Spots leave the queue in order of distance, so the last one taken is a farthest one.
    farthest = at;
    for (int d = 0; d < 4; ++d) {
      const Move move = tryMove(at, d);
      if (!move.possible) continue;
      if (move.endsRoute) return pathTo(at, kKeys[d]);
      if (came.count(move.to)) continue;
      came[move.to] = {at, std::string(kKeys[d]) + (move.rolls ? " " + afterRoll : "")};
      open.push_back(move.to);
    }
  }
  if (goal.kind == Goal::Farthest) return pathTo(farthest, "");
  return std::nullopt;
}

std::optional<Route> DungeonMaps::ToFigure(Spot from, Step figure,
                                           const std::string& afterRoll) const {
  return Search(from, {Goal::Figure, figure}, afterRoll);
}

std::optional<Route> DungeonMaps::ToExit(Spot from, const std::string& afterRoll) const {
  return Search(from, {Goal::Exit}, afterRoll);
}

Route DungeonMaps::ToFarthest(Spot from, const std::string& afterRoll) const {
  // No move ends a Farthest search, so it always yields a route, at worst the start with no keys.
  return *Search(from, {Goal::Farthest}, afterRoll);
}

}  // namespace dungeon_play
