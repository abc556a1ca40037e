// The enemy files of the five world terrains, the dungeons and the bosses.
#pragma once

#include <filesystem>

namespace content {

void WriteEnemyTables(const std::filesystem::path& gameDir);

}  // namespace content
