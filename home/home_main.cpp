#include "home/home_main.h"

#include "common/character_table.h"
#include "common/delay.h"
#include "common/pictures.h"
#include "common/save_slot_files.h"
#include "common/standard_frame.h"
#include "common/text_record.h"
#include "common/walker.h"
#include "home/walk_home.h"
#include "place/place_screen.h"

namespace home {

void HomeMain(Home& h) {
  common::LoadItems(h);
  common::SaveItems(h);
  HomeSetup(h);
  // Only the leader's member file is read and written back; the others stay as they are.
  common::LoadMember(h, 1);
  common::LoadGame(h);
  common::SaveGame(h);
  common::SaveMember(h, 1);
  h.machine.SetGraphicsMode();
  h.random.Reseed(h.machine.Timer());
  common::LoadPalette(h, "Game.Pal");
  common::LoadFrontWalker(h);
  common::Delay(h, 0);
  common::DrawStandardFrame(h);
  // Whatever brought the party here, the visit starts at the gate: screen 7, cell 54.
  h.HomeScreen = 7;
  h.Walker.cell = 54;
  // The screen is never cleared between two screens: all 60 cells are drawn over the last ones,
  // the frame stays and the caption is drawn over itself.
  do {
    SetHomeScreen(h);
    place::LoadPlaceScreen(h, h.CurrentMapFile);
    WalkHome(h);
  } while (h.WalkLoop == 1);
}

void HomeSetup(Home& h) {
  common::LoadCharacterTable(h);
  common::RecordReader request(h.machine.Files().Read("TownName.Dat"));
  h.Caption = request.ReadString();
  h.ScreenStem = request.ReadString();
  for (int16_t screen = 0; screen <= 8; ++screen)
    h.ScreenNameTable[screen] =
        common::FixedWidth(h.ScreenStem + std::to_string(screen) + ".MAP", 13);
}

void SetHomeScreen(Home& h) {
  h.CurrentMapFile = common::Trimmed(h.ScreenNameTable[h.HomeScreen]);
  place::DrawPlaceName(h);
}

}  // namespace home
