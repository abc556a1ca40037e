// What the world program's reads cost: the walk from the new game's castle into the first town,
// with the game folder as generated and with 50 MB appended to the tile list and "clip.brd" (the
// files the walk reads most often); and the CPU time of one walker step, headless.
#pragma once

#include <filesystem>

namespace bench {

// gameFolder: a generated game folder with its programs (build/game); it is copied, not changed.
int WalkCost(const std::filesystem::path& gameFolder, int steps);

}  // namespace bench
