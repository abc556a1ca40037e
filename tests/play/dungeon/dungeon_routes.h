// Routes through a dungeon of the data set, found on its hundred screen maps with the walker's own
// tile set: from the entrance to the story figure, or to the farthest place, and back out below
// the bottom row.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dungeon/dungeon_tiles.h"

namespace dungeon_play {

struct Spot {
  int screen = 95, cell = 54;
  auto operator<=>(const Spot&) const = default;
};

struct Route {
  std::string keys;  // arrow keys to `end`, each step onto floor followed by the `afterRoll` keys
  Spot end;
  std::string last;  // from `end`: the step that meets the figure or leaves; "" for none
};

class DungeonMaps {
 public:
  // screens[s] holds the 60 codes of screen s (1..100).
  explicit DungeonMaps(std::vector<std::array<int16_t, 60>> screens)
      : screens_(std::move(screens)) {}

  // The shortest way to a spot from which the step `last` meets the tile whose routine is
  // `figure`.
  std::optional<Route> ToFigure(Spot from, dungeon::Step figure,
                                const std::string& afterRoll) const;
  // The shortest way out of the dungeon; `last` is the step down off the bottom row.
  std::optional<Route> ToExit(Spot from, const std::string& afterRoll) const;
  // The way to the spot farthest from `from` (in steps).
  Route ToFarthest(Spot from, const std::string& afterRoll) const;

 private:
  struct Goal;
  std::optional<Route> Search(Spot from, const Goal& goal, const std::string& afterRoll) const;
  std::vector<std::array<int16_t, 60>> screens_;
};

}  // namespace dungeon_play
