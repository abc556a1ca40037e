#include "dungeon/dungeon_screen.h"

#include <cstdio>
#include <string>

#include "common/character_table.h"
#include "common/scene_text.h"
#include "common/screen_maps.h"
#include "common/text.h"
#include "common/text_record.h"

namespace dungeon {

void DungeonSetup(Dungeon& d) {
  common::LoadCharacterTable(d);
  common::RecordReader request(d.machine.Files().Read("TownName.Dat"));
  d.DungeonName = request.ReadString();
  d.ScreenPrefix = request.ReadString();
  d.DungeonLevel = request.ReadInt16();
  // The prefix comes from the request: a name it makes that is no plain file name of the game
  // folder is refused when the screen is opened.
  for (int j = 0; j <= 99; ++j) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02d", j);
    d.ScreenNameTable[j] = common::FixedWidth(d.ScreenPrefix + digits + ".MAP", 13);
  }
}

void SetDungeonScreen(Dungeon& d) {
  d.CurrentMapFile = common::Trimmed(d.ScreenNameTable[d.DungeonScreen - 1]);
  DrawDungeonName(d);
}

void DrawDungeonName(Dungeon& d) {
  common::DrawText(d, d.DungeonName, 110, 1, 8, 0, 30, 0, 0);
}

void LoadDungeonScreen(Dungeon& d) {
  common::LoadScreen(d, d.CurrentMapFile, kDungeonTileList);
}

void ShowSceneText(Dungeon& d, std::string_view name, int16_t pages) {
  common::ShowSceneText(d, name, pages, d.Walker.y,
                        [&d](common::Module&) { LoadDungeonScreen(d); });
}

}  // namespace dungeon
