/*
 * Loads a dungeon's numbered screen maps from the game folder into one list.
 */
#include "tests/replay/dungeon_atlas.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "tests/replay/grid_routes.h"

namespace replay {

DungeonMaps ReadDungeonAtlas(const platform::GameFolder& files, const std::string& screenPrefix) {
  DungeonMaps::Screens screens;
  for (int s = 0; s < 100; ++s) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%02d.MAP", screenPrefix.c_str(), s);
    // A missing file still takes up an entry, so the index stays the screen number: entry 95 is
    // screen 95.
    if (files.Exists(name))
      screens.push_back(ReadScreenMap(files.Read(name)));
    else
      screens.push_back(std::nullopt);
  }
  return DungeonMaps(std::move(screens));
}

}  // namespace replay
