/*
 * Builds one World and passes it to the overworld, place, town and dungeon writers, so their
 * output under the game directory describes the same world.
 */
#include "content/tables/write_tables.h"

#include "content/tables/character_tables.h"
#include "content/tables/dungeon_maps.h"
#include "content/tables/enemy_tables.h"
#include "content/tables/equipment_stores.h"
#include "content/tables/place_tables.h"
#include "content/tables/scene_texts.h"
#include "content/tables/town_maps.h"
#include "content/tables/world_map.h"

namespace content {

void WriteTables(const std::filesystem::path& gameDir) {
  // Built before the first writer runs: an exception here means none of them has started.
  const World world = BuildWorld();
  WriteWorldMaps(gameDir, world);
  WritePlaceTables(gameDir, world);
  WriteCharacterTable(gameDir);
  WriteSheets(gameDir);
  WriteAbilityAndItemTables(gameDir);
  WriteEnemyTables(gameDir);
  WriteEquipmentStores(gameDir);
  WriteTownMaps(gameDir, world);
  // Interiors and castles get no World, unlike the towns and dungeons around them.
  WriteInteriorMaps(gameDir);
  WriteCastleMaps(gameDir);
  WriteDungeonMaps(gameDir, world);
  WriteTexts(gameDir);
  WriteSaveSlots(gameDir);
}

}  // namespace content
