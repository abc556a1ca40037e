// The party members' attacks on the enemies, each shown in the enemy area: one enemy (ATTACK and
// the magic abilities), a double or six-fold strike, every enemy, the slaying of every enemy by
// chance, and the paralysis of one. The acting member's record is loaded when they are called.
#pragma once

#include <cstdint>

#include "battle/battle_state.h"
#include "common/module.h"

namespace battle {

// EffectPosition is the target's cell and BackgroundSave holds its picture, as the enemy choice
// leaves them. A magic attack (MagicAttack 1) shows the effect picture of EffectStem.
void MemberAttack(common::Module& m, BattleState& b, int16_t target);
// Two blows of one roll, or with PowerStrike six of a second roll.
void MultiStrike(common::Module& m, BattleState& b, int16_t target);
// After the all-enemies confirmation, whose frames EnemyAreaSave removes.
void AttackAllEnemies(common::Module& m, BattleState& b);
void SlayAllEnemies(common::Module& m, BattleState& b);
void ParalyseEnemy(common::Module& m, BattleState& b);

// "Hit", "Miss" and the weapon kinds' pictures, kinds 1..11; any other kind shows as 1, "Hit".
void LoadAttackSprite(common::Module& m, int16_t kind);
// The acting member loaded again, and its WeaponKind.
int16_t GetWeaponKind(common::Module& m, const BattleState& b);

inline constexpr int16_t kHitPicture = 1, kMissPicture = 2, kStarPicture = 5;

}  // namespace battle
