#include "party/items_menu.h"

#include <optional>
#include <string>

#include "battle/effects.h"
#include "battle/item_table.h"
#include "common/character_table.h"
#include "common/keys.h"
#include "common/member_choosers.h"
#include "common/menu.h"
#include "common/party_pictures.h"
#include "common/save_slot_files.h"
#include "common/text.h"
#include "party/menu_screens.h"

namespace party {

namespace {

// The entries that can be highlighted: the seven usable slots, then Cancel.
constexpr int16_t kUsableSlots = 7, kCancel = 7;

// The slot's name and its count, which begins with a blank unless it is negative.
std::string ItemEntry(const common::Inventory& items, int slot) {
  const int16_t count = items.Counts[slot];
  return items.Names[slot] + (count >= 0 ? " " : "") + std::to_string(count);
}

void DrawItemEntries(common::Module& m) {
  for (int slot = 0; slot <= 12; ++slot) {
    const auto y = static_cast<int16_t>(22 + 10 * slot);
    const common::TextStyle style =
        slot < kUsableSlots ? common::MenuEntry(slot == m.MenuChoice) : common::kMessageText;
    common::DrawText(m, ItemEntry(m.Items, slot), 100, y, style);
  }
  common::DrawText(m, "Cancel", 100, 152, common::MenuEntry(m.MenuChoice == kCancel));
}

}  // namespace

void ItemsMenu(common::Module& m, const PartyMenuForm& form) {
  m.MenuChoice = 0;
  for (;;) {
    common::TileMenuBackground(m);
    common::CountParty(m);
    common::DrawPartyLeft(m);
    common::LoadItems(m);
    common::DrawText(m, "ITEMS", 100, 12, kHeading);
    common::PollMenu(m, m.MenuChoice, kCancel + 1, [&] { DrawItemEntries(m); });
    DrawTargetGrid(m);

    if (m.MenuChoice == kCancel) {
      m.NothingDone = 1;
      return;
    }
    const int16_t count = m.Items.Counts[m.MenuChoice];
    if (count == 0) {
      common::DrawText(m, "!!!YOU HAVE NONE!!!", 100, 162, common::kMessageText);
    } else if (count > 0) {
      m.ChosenItem = m.Items.Names[m.MenuChoice];
      UseItem(m, form);
    }
    // The menu comes back with the same entry highlighted.
    m.machine.WaitKey();
  }
}

void UseItem(common::Module& m, const PartyMenuForm& form) {
  const std::optional<battle::FoundItem> found = battle::LookUpItem(m, m.ChosenItem);
  // A name the table does not hold names no slot: nothing is counted or used.
  if (!found) {
    m.NothingDone = 1;
    return;
  }
  int16_t& count = m.Items.Counts[found->slot];
  if (count <= 0) {
    m.NothingDone = 1;
    return;
  }
  // What acts on the enemies is of no use here, and nothing is taken for it.
  if (found->record.ItemKind != "N") {
    common::SaveItems(m);
    return;
  }
  if (m.ChosenItem == "Rev M") m.ReviveMode = 1;
  common::ChooseTarget(m);
  if (m.CancelFlag == 1) {
    m.CancelFlag = 0;
    return;
  }
  count = static_cast<int16_t>(count - 1);
  // No status panel outside battle, also in the battle's form of the effect.
  m.FieldUse = 1;
  battle::ApplyItem(m, form.Battle());
  m.FieldUse = 0;
  common::SaveItems(m);
}

}  // namespace party
