// The battle's arithmetic: the damage of a physical blow and of a magic attack, and the contest of
// the escape. Each random term comes from a generator reseeded from the clock just before it.
#pragma once

#include <cstdint>

#include "battle/battle_state.h"
#include "common/module.h"

namespace battle {

// attack + 0..9 (+10 for a boosted member's blow) against defence + 0..5 (+10 for a shielded
// member under an enemy's blow); 0 or more.
int16_t PhysDamage(common::Module& m, const BattleState& b, int16_t attack, int16_t defence);
// power + 0 to below a third of the loaded member's Intelligence, against defence + 0..5; 0 or
// more.
int16_t MagicDamage(common::Module& m, int16_t power, int16_t defence);
// 1 when a + 0..9 (+20 for a quickened member) beats b + 0..9; a tie loses.
int16_t HitTest(common::Module& m, const BattleState& b, int16_t a, int16_t bValue);

// The power of a member's magic attack: the integer nearest to a third of its Intelligence.
int16_t MagicPower(int16_t intelligence);

}  // namespace battle
