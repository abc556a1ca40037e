/*
 * Both menus show a header and a short notice through one routine, which waits for a key and
 * leaves NothingDone at 1.
 */
#include "battle/not_built_yet.h"

#include "battle/battle_abilities.h"
#include "battle/battle_items.h"
#include "battle/battle_screen.h"
#include "common/text.h"

namespace battle {

void CommandNotBuiltYet(common::Module& m, std::string_view header) {
  common::DrawText(m, header, kNamePoint.x, kNamePoint.y, common::kHeaderText);
  common::DrawText(m, "Not", 132, 115, common::kMessageText);
  common::DrawText(m, "built", 132, 125, common::kMessageText);
  common::DrawText(m, "yet.", 132, 135, common::kMessageText);
  // Without this wait the caller could draw over the notice before the player reads it.
  m.machine.WaitKey();
  m.NothingDone = 1;
}

void BattleAbilityMenu(common::Module& m, BattleState& /*b*/) {
  CommandNotBuiltYet(m, "ABILITY");
}

void BattleItemsMenu(common::Module& m, BattleState& /*b*/) {
  CommandNotBuiltYet(m, "ITEMS");
}

}  // namespace battle
