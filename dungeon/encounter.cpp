#include "dungeon/encounter.h"

#include "common/dialogue.h"
#include "common/party_pictures.h"
#include "dungeon/dungeon_screen.h"

namespace dungeon {

void EncounterCheck(Dungeon& d) {
  d.random.Reseed(d.machine.Timer());
  if (d.random.Choose(8) != 5) return;
  // The battles are not built yet: the roll says so plainly and the walk goes on where it stood.
  common::ShowMessage(d, d.Walker.y, "Battles are not built yet.");
  LoadDungeonScreen(d);
  DrawDungeonName(d);
  common::PlaceWalker(d, d.Walker);
}

}  // namespace dungeon
