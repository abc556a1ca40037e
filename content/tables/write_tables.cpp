#include "content/tables/write_tables.h"

#include "content/tables/place_tables.h"
#include "content/tables/world_map.h"

namespace content {

void WriteTables(const std::filesystem::path& gameDir) {
  const World world = BuildWorld();
  WriteWorldMaps(gameDir, world);
  WritePlaceTables(gameDir, world);
}

}  // namespace content
