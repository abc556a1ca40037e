// The generator of the game's tables, texts, maps and save slots.
#pragma once

#include <filesystem>

namespace content {

// Writes every data file of the game folder except the pictures and palettes: the character
// table, sheets, place tables, enemy, ability, item and store tables, all maps, the texts, the
// empty save slots and the hand-over files. The same bytes on every run.
void WriteTables(const std::filesystem::path& gameDir);

}  // namespace content
