#include "dungeon/boss_battle.h"

#include "battle/enemy_group.h"
#include "battle/run_battle.h"
#include "common/text_record.h"
#include "dungeon/dungeon_battle.h"

namespace dungeon {

void FightBoss(Dungeon& d, const BossEncounter& boss) {
  battle::BattleState& b = d.Battle;
  common::RecordReader in(d.machine.Files().Read("Boss.ene"));
  b.EnemyAlive[1] = 1;
  // The records before the boss's are read and passed over.
  battle::EnemyRecord record;
  for (int r = 1; r <= boss.record; ++r) record = battle::ReadEnemyRecord(in);
  battle::TakeEnemyKind(d, b, record);
  b.EnemyMaxHP[1] = record.MaxHP;
  // A boss pays its record as it stands: no share of a group, nothing added.
  b.Enemy.ExpReward = record.Exp;
  b.Enemy.GoldReward = record.Gold;
  b.EnemyHP[1] = b.EnemyMaxHP[1];
  // The battle's backdrop is the tile of the walker's cell; two bosses choose a cell of their own.
  if (boss.cell >= 0) d.Walker.cell = boss.cell;
  battle::RunBattle(d, b, DungeonGround(d));
}

}  // namespace dungeon
