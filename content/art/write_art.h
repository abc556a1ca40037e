// The pictures and palettes of the game, drawn by our own generator and written into the game
// folder. Runs after the tables, maps and texts are in the folder: the overview map is computed
// from the world maps and the place tables, and every picture stem the tables name is drawn.
#pragma once

#include <filesystem>

namespace content {

void WriteArt(const std::filesystem::path& gameDir);

}  // namespace content
