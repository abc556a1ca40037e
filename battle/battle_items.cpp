#include "battle/battle_items.h"

#include <string>

#include "battle/battle_screen.h"
#include "battle/choosers.h"
#include "battle/effects.h"
#include "battle/item_table.h"
#include "battle/member_attacks.h"
#include "common/keys.h"
#include "common/menu.h"
#include "common/save_slot_files.h"
#include "common/text.h"

namespace battle {

namespace {

void DrawItemsHeader(common::Module& m) {
  common::DrawText(m, "ITEMS", kNamePoint.x, kNamePoint.y, common::kHeaderText);
}

// One page of the list: `slots` inventory slots from `first`, "More" when another page follows,
// and "Cancel". Returns the entry chosen with Enter.
int16_t ChooseOnPage(common::Module& m, int first, int slots, bool more) {
  const int16_t entries = static_cast<int16_t>(slots + (more ? 2 : 1));
  m.MenuChoice = 0;
  common::PollMenu(m, m.MenuChoice, entries, [&] {
    for (int16_t i = 0; i < entries; ++i) {
      // The count follows the name without a blank: "Herb3".
      std::string entry = i < slots
                              ? m.Items.Names[first + i] + std::to_string(m.Items.Counts[first + i])
                              : (more && i == slots ? "More" : "Cancel");
      common::DrawText(m, entry, 132, static_cast<int16_t>(115 + 10 * i),
                       common::MenuEntry(i == m.MenuChoice));
    }
  });
  return m.MenuChoice;
}

void UseSlot(common::Module& m, BattleState& b, int slot) {
  // An empty slot is refused without a word: the member chooses again.
  if (m.Items.Counts[slot] <= 0) {
    m.NothingDone = 1;
    return;
  }
  m.ChosenItem = m.Items.Names[slot];
  UseBattleItem(m, b);
}

}  // namespace

void UseBattleItem(common::Module& m, BattleState& b) {
  const std::optional<FoundItem> found = LookUpItem(m, m.ChosenItem);
  if (!found) {
    m.NothingDone = 1;
    return;
  }
  const int16_t slot = found->slot;
  if (m.Items.Counts[slot] <= 0) {
    m.NothingDone = 1;
    return;
  }
  const std::string& kind = found->record.ItemKind;
  if (kind == "N") {
    if (m.ChosenItem == "Rev M") m.ReviveMode = 1;
    ChooseBattleTarget(m);
    m.ReviveMode = 0;
    if (m.CancelFlag == 1) return;
    --m.Items.Counts[slot];
    ApplyItem(m, &b);
  } else if (kind == "A") {
    ConfirmAllEnemies(m, b);
    if (b.AllCancelled == 1) return;
    --m.Items.Counts[slot];
    // The acting member's magic against every enemy, shown with the item's picture.
    b.MagicAttack = 1;
    AttackAllEnemies(m, b);
  }
  common::SaveItems(m);
}

void BattleItemsMenu(common::Module& m, BattleState& b) {
  DrawItemsHeader(m);
  // Slots 0..4, 5..9 and 10..12; only the last page has no "More", and nothing leads back.
  for (int first = 0; first <= 10; first += 5) {
    const bool more = first < 10;
    const int slots = more ? 5 : 3;
    const int16_t choice = ChooseOnPage(m, first, slots, more);
    if (choice < slots) {
      UseSlot(m, b, first + choice);
      return;
    }
    if (!more || choice != slots) break;
    DrawCommandPanel(m);
    DrawItemsHeader(m);
  }
  m.NothingDone = 1;
}

}  // namespace battle
