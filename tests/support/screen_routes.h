// Walks on one 10 x 6 screen for the play tests' key scripts: the four cursor keys with their
// step and their edge, the shortest walk from cell to cell, and the way back out of a building.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/cell_grid.h"

namespace testing_support {

struct Way {
  const char* key;
  int shift;
  bool (*onEdge)(int cell);
};
inline const Way kWays[] = {{"up", -10, common::OnTopEdge},
                            {"right", 1, common::OnRightEdge},
                            {"down", 10, common::OnBottomEdge},
                            {"left", -1, common::OnLeftEdge}};

// The keys of the shortest walk on one screen from a cell to the goal over the cells the rule
// lets the walker cross; the goal itself only has to be enterable. "" when there is none.
inline std::string Route(int from, int goal, const std::function<bool(int cell)>& crossable) {
  std::map<int, std::pair<int, std::string>> came{{from, {from, ""}}};
  std::deque<int> open{from};
  while (!open.empty() && !came.count(goal)) {
    const int at = open.front();
    open.pop_front();
    for (const Way& way : kWays) {
      if (way.onEdge(at)) continue;
      const int next = at + way.shift;
      if (came.count(next) || (next != goal && !crossable(next))) continue;
      came[next] = {at, way.key};
      open.push_back(next);
    }
  }
  if (!came.count(goal)) return "";
  std::string keys;
  for (int at = goal; at != from; at = came[at].first) keys = came[at].second + " " + keys;
  return keys;
}

// Inside a building, from the door (cell 54) to the first cell of the code that a walk over the
// crossable cells can bump into. "" when there is none.
inline std::string RouteFromTheDoor(const std::vector<int16_t>& cells, int16_t code,
                                    const std::function<bool(int16_t code)>& crossable) {
  for (int cell = 0; cell < 60; ++cell) {
    if (cells[cell] != code) continue;
    const std::string keys = Route(54, cell, [&](int c) { return crossable(cells[c]); });
    if (!keys.empty()) return keys;
  }
  return "";
}

// From the cell reached next to a service back to the door and out: the walk in reversed, without
// its last key, which was the bump and moved nothing; then down through the door.
inline std::string BackOut(const std::string& in) {
  std::vector<std::string> keys;
  std::string key;
  for (char c : in + " ") {
    if (c != ' ') {
      key += c;
    } else if (!key.empty()) {
      keys.push_back(key);
      key.clear();
    }
  }
  keys.pop_back();
  std::string out;
  const std::map<std::string, std::string> opposite = {
      {"up", "down"}, {"down", "up"}, {"left", "right"}, {"right", "left"}};
  for (auto k = keys.rbegin(); k != keys.rend(); ++k) out += opposite.at(*k) + " ";
  return out + "down ";
}

}  // namespace testing_support
