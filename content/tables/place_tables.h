// The world's MapFiles and its four place tables.
#pragma once

#include <filesystem>

#include "content/tables/world_map.h"

namespace content {

void WriteWorldMaps(const std::filesystem::path& gameDir, const World& world);
void WritePlaceTables(const std::filesystem::path& gameDir, const World& world);

}  // namespace content
