// Ways across one 10 x 6 screen (a town, a building, a castle or dungeon screen): the keys that
// walk the walker from cell to cell over the cells a test lets it cross.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace replay {

using ScreenMap = std::array<int16_t, 60>;
using Keys = std::vector<std::string>;

// Reads the 60 codes of a MapFile.
ScreenMap ReadScreenMap(const std::string& text);

// The cell a key leads to from a cell, if it stays on the screen.
std::optional<int> Neighbour(int cell, std::string_view key);
// The key that moves from cell a to the neighbouring cell b.
std::string KeyBetween(int a, int b);
// The key that steps off the screen from a border cell in some direction, "" when none does;
// side: "up", "right", "down", "left" or "" for any.
std::string EdgeKey(int cell, const std::string& side = "");

// The shortest walk from one cell onto (or into, for a figure the walker bumps into) another over
// cells whose code passes `crossable`; the goal's own code is not tested.
std::optional<Keys> PathTo(const ScreenMap& map, int from, int to,
                           const std::function<bool(int16_t)>& crossable);
// A walk to the border and off it.
std::optional<Keys> PathOff(const ScreenMap& map, int from,
                            const std::function<bool(int16_t)>& crossable);

}  // namespace replay
