#include "world/world_main.h"

#include <cstdio>

#include "common/character_table.h"
#include "common/delay.h"
#include "common/pictures.h"
#include "common/place_tables.h"
#include "common/save_slot_files.h"
#include "common/screen_maps.h"
#include "common/standard_frame.h"
#include "common/walker.h"
#include "platform/runtime_error.h"
#include "world/walk_world.h"

namespace world {

namespace {

// A slot whose position is no place of the world (a new game led by another character than the
// hero has none, a damaged file another) starts on the leader's own castle instead.
void MoveIntoWorld(World& w) {
  if (InWorld(w.WorldPosition)) return;
  const auto home = common::FindOwnedManor(w, w.PartyLine[1]);
  if (!home || !InWorld(home->At)) throw platform::RuntimeError("Subscript out of range");
  w.WorldPosition = home->At;
}

}  // namespace

void LoadWorldTables(World& w) {
  common::LoadCharacterTable(w);
  for (int j = 0; j <= 237; ++j) {
    char name[16];
    std::snprintf(name, sizeof name, "WORLD%03d.MAP", j);
    w.ScreenNameTable[j] = common::FixedWidth(name, 13);
  }
}

void SetWorldScreen(World& w) {
  w.CurrentMapFile = common::Trimmed(w.ScreenNameTable[w.WorldPosition.sector - 1]);
}

void WorldMain(World& w) {
  w.Battle.Reset();
  common::LoadItems(w);
  common::SaveItems(w);
  LoadWorldTables(w);
  common::LoadMember(w, 1);
  common::LoadGame(w);
  MoveIntoWorld(w);
  common::SaveGame(w);
  common::SaveMember(w, 1);
  w.machine.SetGraphicsMode();
  w.random.Reseed(w.machine.Timer());
  common::LoadPalette(w, "Game.Pal");
  common::LoadFrontWalker(w);
  common::Delay(w, 0);
  common::DrawStandardFrame(w);
  // The screen is never cleared between passes: each sector paints all 60 cells over the last.
  do {
    SetWorldScreen(w);
    common::LoadScreen(w, w.CurrentMapFile);
    WalkWorld(w);
  } while (w.WalkLoop == 1);
}

}  // namespace world
