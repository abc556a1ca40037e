// The hundred screens of each dungeon: a maze of screens grown from the entrance screen 95,
// joined by openings in their edges and by stairs and doors, with the dungeon's story figure on
// its farthest screen.
#pragma once

#include <filesystem>

#include "content/tables/world_map.h"

namespace content {

void WriteDungeonMaps(const std::filesystem::path& gameDir, const World& world);

}  // namespace content
