// The enemies of a random battle: one kind drawn from an enemy file, up to six of it by the
// party's measure, with what the victory pays. The world draws from the file of the walker's
// ground by the loaded member's Level, the dungeon from "Dungenem.ene" by its DungeonLevel.
#pragma once

#include <cstdint>
#include <string_view>

#include "battle/battle_ground.h"
#include "battle/battle_state.h"
#include "common/module.h"
#include "common/text_record.h"

namespace battle {

EnemyRecord ReadEnemyRecord(common::RecordReader& in);

struct EnemyFile {
  std::string_view name;
  int16_t candidates;  // the leading records a draw chooses among
};
// The world's file for the TileCode under the walker; a code without one of its own draws from
// the grassland's.
EnemyFile WorldEnemyFile(int16_t tileCode);
inline constexpr EnemyFile kDungeonEnemyFile{"Dungenem.ene", 37};

// The largest group a reference level allows.
int16_t CappedGroupSize(int16_t groupSize, int16_t level);

// The kind of enemy a record makes, as it fights: its name, Attack, Agility, Defence and abilities,
// and its pictures in the enemy buffers. A random group and a boss set its hit points and what it
// pays each their own way.
void TakeEnemyKind(common::Module& m, BattleState& b, const EnemyRecord& record);

// Fills the EnemyGroup, the hit points of all six slots and the enemy's pictures, and clears the
// arrays; it marks no enemy alive (the encounter does).
void RandomEnemyGroup(common::Module& m, BattleState& b, const BattleGround& ground);

}  // namespace battle
