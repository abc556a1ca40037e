#include "world/encounter.h"

#include "common/dialogue.h"
#include "common/party_pictures.h"
#include "common/screen_maps.h"

namespace world {

void EncounterCheck(World& w) {
  w.random.Reseed(w.machine.Timer());
  if (w.random.Choose(8) != 5) return;
  FightRandomBattle(w);
}

void FightRandomBattle(World& w) {
  // The battles (the enemy group, its hit points and the battle itself) are not built yet: the
  // roll says so plainly and the walk goes on where it stood.
  common::ShowMessage(w, w.WorldPosition.y, "Battles are not built yet.");
  common::LoadScreen(w, w.CurrentMapFile);
  common::PlaceWalker(w, w.WorldPosition);
}

}  // namespace world
