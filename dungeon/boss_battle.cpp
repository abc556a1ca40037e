#include "dungeon/boss_battle.h"

#include "common/dialogue.h"
#include "common/party_pictures.h"
#include "dungeon/dungeon_screen.h"

namespace dungeon {

void FightBoss(Dungeon& d, const BossEncounter& /*boss*/) {
  // The battles are not built yet: say so plainly; the boss's cut scene follows as after a flight.
  common::ShowMessage(d, d.Walker.y, "Battles are not built yet.");
  LoadDungeonScreen(d);
  DrawDungeonName(d);
  common::PlaceWalker(d, d.Walker);
}

}  // namespace dungeon
