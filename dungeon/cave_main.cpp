#include "dungeon/cave_main.h"

#include "common/delay.h"
#include "common/pictures.h"
#include "common/save_slot_files.h"
#include "common/standard_frame.h"
#include "common/walker.h"
#include "dungeon/dungeon_screen.h"
#include "dungeon/walk_dungeon.h"

namespace dungeon {

void CaveMain(Dungeon& d) {
  d.Battle.Reset();
  common::LoadItems(d);
  common::SaveItems(d);
  DungeonSetup(d);
  // The slot is written back as read: its WorldPosition stays the dungeon's return position.
  common::LoadMember(d, 1);
  common::LoadGame(d);
  common::SaveGame(d);
  common::SaveMember(d, 1);
  d.machine.SetGraphicsMode();
  d.random.Reseed(d.machine.Timer());
  common::LoadPalette(d, "Game.Pal");
  common::LoadFrontWalker(d);
  common::Delay(d, 0);
  common::DrawStandardFrame(d);
  // Cell 54 lies on the bottom row, so the walker is put on its corner (130, 160).
  d.DungeonScreen = kEntranceScreen;
  d.Walker = {0, kEntranceCell, 10, 10};
  do {
    SetDungeonScreen(d);
    LoadDungeonScreen(d);
    WalkDungeon(d);
  } while (d.WalkLoop == 1);
}

}  // namespace dungeon
