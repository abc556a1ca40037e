// What a support ability or a usable item does to the member chosen: hit points healed, ability
// points restored, the dead revived, or a battle flag set (boost, shield, quicken, silence). Both
// end by showing the effect picture on the chosen cell for a quarter of a second.
//
// One implementation in two forms. The battle form (a BattleState given) sets the battle flags,
// and an item then shows the status panel unless FieldUse is 1; the world and the dungeon use it,
// in battle and in their party menus. The field form (no BattleState) sets no flags and draws no
// panel; the town and the home castle use it.
#pragma once

#include "battle/battle_state.h"
#include "common/module.h"

namespace battle {

// Reads UsedName, Target, EffectPosition, BackgroundSave and EffectStem; rewrites the MemberFile
// of party slot Target (when it is a slot of the party) and leaves it loaded.
void ApplyAbility(common::Module& m, BattleState* battleOrNull);
// Reads ChosenItem, Target, EffectPosition, BackgroundSave, EffectStem and FieldUse; the caller has
// taken one from the item's count, which is saved here before the member is.
void ApplyItem(common::Module& m, BattleState* battleOrNull);

}  // namespace battle
