// The EnemyPhase: each living enemy in turn attacks a random living member, physically or with
// one of the group's two abilities.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "battle/battle_state.h"
#include "common/module.h"

namespace battle {

struct EnemyAbilityRecord {
  int16_t power = 0;
  std::string_view effectStem;
};
// The enemies' ability table; a name that is not in it is no ability.
std::optional<EnemyAbilityRecord> FindEnemyAbility(std::string_view name);

void EnemiesTurn(common::Module& m, BattleState& b);
// One enemy's action; it does not know which enemy acts.
void EnemyTurn(common::Module& m, BattleState& b);
void EnemyAbility(common::Module& m, BattleState& b);
void EnemyMagicAttack(common::Module& m, BattleState& b, int16_t power);
void EnemyPhysAttack(common::Module& m, BattleState& b);
// A party slot 1..n, drawn after a reseed.
int16_t RandomMember(common::Module& m, int16_t n);

}  // namespace battle
