// Writing the files of the game folder, in the text record form the programs themselves write.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

using CellCodes = std::array<int16_t, 60>;

// Writes one file of the game folder, replacing an older one. Only data files are ever written;
// nothing else in the folder is touched.
void WriteGameFile(const std::filesystem::path& gameDir, std::string_view name,
                   std::string_view text);

// Writes a file that the programs rewrite as the game is played (the save slots and hand-over
// files) only when the folder holds none of that name in any spelling: the folder is where the
// player's games are saved, and building the game again must never reset them.
void WriteStateFile(const std::filesystem::path& gameDir, std::string_view name,
                    std::string_view text);

// A MapFile: six lines of ten TileCodes.
std::string MapFileText(const CellCodes& cells);

// A TextPageFile or sheet: one quoted string item per line.
std::string StringLinesText(const std::vector<std::string>& lines);

// A small deterministic generator for the map layouts (the same numbers on every run and
// every compiler, unlike the standard distributions).
class MapRandom {
 public:
  explicit MapRandom(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // 0 <= value < n.
  int Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(n)); }
  bool Chance(int percent) { return Below(100) < percent; }

 private:
  uint32_t state_;
};

}  // namespace content
