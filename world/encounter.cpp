#include "world/encounter.h"

#include "common/party_pictures.h"
#include "common/text.h"
#include "world/screen_maps.h"

namespace world {

void EncounterCheck(World& w) {
  w.random.Reseed(w.machine.Timer());
  if (w.random.Choose(8) != 5) return;
  FightRandomBattle(w);
}

void FightRandomBattle(World& w) {
  // The battles (the enemy group, its hit points and the battle itself) are not built yet: the
  // roll says so plainly and the walk goes on where it stood.
  common::DialoguePanel(w, w.WorldPosition.y);
  common::DrawText(w, "Battles are not built yet.", 12, static_cast<int16_t>(w.PanelTop + 2), 8, 0,
                   150, 0, 1);
  w.machine.WaitKey();
  LoadScreen(w, w.CurrentMapFile);
  common::PlaceWalker(w, w.WorldPosition);
}

}  // namespace world
