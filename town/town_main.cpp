#include "town/town_main.h"

#include "common/character_table.h"
#include "common/delay.h"
#include "common/pictures.h"
#include "common/save_slot_files.h"
#include "common/standard_frame.h"
#include "common/text_record.h"
#include "common/walker.h"
#include "place/place_screen.h"
#include "town/walk_town.h"

namespace town {

void TownMain(Town& t) {
  common::LoadItems(t);
  common::SaveItems(t);
  common::LoadCharacterTable(t);
  common::LoadMember(t, 1);
  common::LoadGame(t);
  common::SaveGame(t);
  common::SaveMember(t, 1);
  // The town rewrites every member's file, not the leader's alone; empty slots are passed over.
  for (int16_t k = 2; k <= 6; ++k) {
    common::LoadMember(t, k);
    common::SaveMember(t, k);
  }
  t.machine.SetGraphicsMode();
  t.random.Reseed(t.machine.Timer());
  common::LoadPalette(t, "Game.Pal");
  common::LoadFrontWalker(t);
  common::Delay(t, 0);
  common::DrawStandardFrame(t);
  // Whatever entrance of the world was used, the town is entered on cell 54.
  t.Walker.cell = 54;
  do {
    LoadTownName(t);
    place::LoadPlaceScreen(t, t.CurrentMapFile);
    WalkTown(t);
  } while (t.WalkLoop == 1);
}

void LoadTownName(Town& t) {
  common::RecordReader request(t.machine.Files().Read("TownName.DAT"));
  t.TownName = request.ReadString();
  t.CurrentMapFile = t.TownName + ".MAP";
  place::DrawPlaceName(t);
}

}  // namespace town
