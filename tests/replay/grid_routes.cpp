/*
 * Finds shortest walks on a single screen of 60 cells, numbered row by row with ten to a row.
 * Distances spreads out from the start breadth first and notes each cell's predecessor, and KeysTo
 * turns that trail into keys. PathTo and PathOff share both and add the last key, onto the goal or
 * off the screen.
 */
#include "tests/replay/grid_routes.h"

#include <deque>

#include "common/text_record.h"

namespace replay {

namespace {

// The column tests stop a step from wrapping into the next row: cell 19 has the neighbours 9, 29
// and 18, but not 20.
std::vector<int> Neighbours(int cell) {
  std::vector<int> out;
  if (cell >= 10) out.push_back(cell - 10);
  if (cell % 10 != 9) out.push_back(cell + 1);
  if (cell < 50) out.push_back(cell + 10);
  if (cell % 10 != 0) out.push_back(cell - 1);
  return out;
}

// Every cell's distance from the start over crossable cells; -1 where it cannot go.
std::array<int, 60> Distances(const ScreenMap& map, int from,
                              const std::function<bool(int16_t)>& crossable,
                              std::array<int, 60>& previous) {
  std::array<int, 60> distance;
  distance.fill(-1);
  previous.fill(-1);
  distance[static_cast<size_t>(from)] = 0;
  std::deque<int> open{from};
  while (!open.empty()) {
    const int at = open.front();
    open.pop_front();
    for (int next : Neighbours(at)) {
      // A distance of 0 or more marks a cell as reached, and the first visit is the shortest. The
      // start's own code is not tested.
      if (distance[static_cast<size_t>(next)] >= 0 || !crossable(map[static_cast<size_t>(next)]))
        continue;
      distance[static_cast<size_t>(next)] = distance[static_cast<size_t>(at)] + 1;
      previous[static_cast<size_t>(next)] = at;
      open.push_back(next);
    }
  }
  return distance;
}

// Only for a cell that Distances reached: the trail of an unreached one is -1 and never leads back
// to the start. From 54 over 44 to 45 it gives up, right.
Keys KeysTo(const std::array<int, 60>& previous, int from, int to) {
  Keys keys;
  for (int at = to; at != from; at = previous[static_cast<size_t>(at)])
    keys.insert(keys.begin(), KeyBetween(previous[static_cast<size_t>(at)], at));
  return keys;
}

}  // namespace

ScreenMap ReadScreenMap(const std::string& text) {
  common::RecordReader in(text);
  ScreenMap map{};
  for (int16_t& code : map) code = in.ReadInt16();
  return map;
}

std::optional<int> Neighbour(int cell, std::string_view key) {
  if (key == "up" && cell >= 10) return cell - 10;
  if (key == "down" && cell < 50) return cell + 10;
  if (key == "left" && cell % 10 != 0) return cell - 1;
  if (key == "right" && cell % 10 != 9) return cell + 1;
  return std::nullopt;
}

// Expects neighbouring cells, since whatever is not up, right or down comes out as left.
std::string KeyBetween(int a, int b) {
  if (b == a - 10) return "up";
  if (b == a + 1) return "right";
  if (b == a + 10) return "down";
  return "left";
}

// With no side given, a corner answers in the order down, up, left, right: cell 50 gives down, and
// left only when asked for.
std::string EdgeKey(int cell, const std::string& side) {
  if ((side.empty() || side == "down") && cell >= 50) return "down";
  if ((side.empty() || side == "up") && cell <= 9) return "up";
  if ((side.empty() || side == "left") && cell % 10 == 0) return "left";
  if ((side.empty() || side == "right") && cell % 10 == 9) return "right";
  return "";
}

std::optional<Keys> PathTo(const ScreenMap& map, int from, int to,
                           const std::function<bool(int16_t)>& crossable) {
  if (from == to) return Keys{};
  std::array<int, 60> previous;
  const auto distance = Distances(map, from, crossable, previous);
  // The goal is entered (or bumped into) from whichever neighbour is nearest.
  std::optional<Keys> best;
  // Searching up to the neighbours lets the goal itself be uncrossable, such as a counter. From 54
  // to 34 with 44 open, the keys are up, up. Without a reachable neighbour the result is empty.
  for (int next : Neighbours(to)) {
    if (next != from && distance[static_cast<size_t>(next)] < 0) continue;
    Keys keys = KeysTo(previous, from, next);
    keys.push_back(KeyBetween(next, to));
    if (!best || keys.size() < best->size()) best = keys;
  }
  return best;
}

std::optional<Keys> PathOff(const ScreenMap& map, int from,
                            const std::function<bool(int16_t)>& crossable) {
  std::array<int, 60> previous;
  auto distance = Distances(map, from, crossable, previous);
  std::optional<Keys> best;
  // The start counts as well, so from cell 54 the walk is a single down. Among equally short walks
  // the lowest cell wins.
  for (int cell = 0; cell < 60; ++cell) {
    if (distance[static_cast<size_t>(cell)] < 0 || EdgeKey(cell).empty()) continue;
    Keys keys = KeysTo(previous, from, cell);
    keys.push_back(EdgeKey(cell));
    if (!best || keys.size() < best->size()) best = keys;
  }
  return best;
}

}  // namespace replay
