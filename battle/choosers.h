// The battle's choosers: a cursor box over the enemies' or the party's cells (and around the
// matching cell of the panel), moved with the arrow keys over the 2 x 3 grid; Enter picks, the
// space bar cancels. And the frames around all enemies at once, confirmed or cancelled.
#pragma once

#include "battle/battle_state.h"
#include "common/module.h"

namespace battle {

// Target := a living enemy, EffectPosition := its cell, BackgroundSave its picture; or CancelFlag
// := 1 on the space bar (the cursor box still on screen).
void ChooseEnemy(common::Module& m, const BattleState& b);
// Target := a member of the party that is alive, or dead while ReviveMode is 1, its record
// loaded; or CancelFlag := 1 and ReviveMode := 0 on the space bar.
void ChooseBattleTarget(common::Module& m);
// Frames all six enemy cells over the area saved in EnemyAreaSave; AllCancelled := 1 on the
// space bar.
void ConfirmAllEnemies(common::Module& m, BattleState& b);

}  // namespace battle
