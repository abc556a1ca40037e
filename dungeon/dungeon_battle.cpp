/*
 * Takes the walker as it stands, so a battle's cell is set beforehand.
 */
#include "dungeon/dungeon_battle.h"

namespace dungeon {

battle::BattleGround DungeonGround(const Dungeon& d) {
  return {battle::DungeonForm(d.DungeonName, d.DungeonLevel), d.CurrentMapFile, d.Walker};
}

}  // namespace dungeon
