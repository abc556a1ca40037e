#include "place/item_store.h"

#include <string>

#include "common/dialogue.h"
#include "common/numeric.h"
#include "common/save_slot_files.h"
#include "common/text.h"
#include "place/equipment_store.h"
#include "place/store_list.h"
#include "place/store_screens.h"

namespace place {

namespace {

void Greet(Place& p) {
  common::DialoguePanel(p, p.Walker.y);
  common::DrawPanelLine(p, "STOREKEEPER:Welcome, welcome, please ", 0, 150);
  common::DrawPanelLine(p, "feel free to look around. Don't", 1, 150);
  common::DrawPanelLine(p, "mind the staff they're just", 2, 150);
  common::DrawPanelLine(p, "a little tired today.", 3, 150);
  p.machine.WaitKey();
}

// A count is sold while it is below 100, so it can reach 100.
bool TooMany(common::Module& m, int16_t slot) {
  return m.Items.Counts[slot] > 99;
}

}  // namespace

void ItemStore(Place& p) {
  Greet(p);
  for (;;) {
    // Every pass reads the leader and the list again: the gold shown and what the Level allows
    // are always current, and the cursor is back on entry 1.
    StoreBackground(p);
    DrawStoreText(p, "STOREKEEPER:Please choose from our", 12, 12);
    DrawStoreText(p, "vast selection!", 12, 22);
    if (p.StoreKind == "Weapon" || p.StoreKind == "Armour") {
      EquipmentStore(p);
      return;
    }
    common::LoadMember(p, 1);
    DrawStoreText(p, "Gold:" + std::to_string(p.LoadedMember.Gold), 222, 179);
    const StorePage page = ReadStoreList(p, p.StoreKind + ".EQP", EntryForm::Item);
    const int16_t k = ChooseFromStock(p, page, false);
    if (k == kCancelLine) return;
    const StoreEntry& entry = page[k];
    const auto slot = static_cast<int16_t>(k - 1);
    if (!entry.Available()) StoreMessage(p, "!!!NOT AVAILABLE!!!");
    common::LoadItems(p);
    if (TooMany(p, slot)) StoreMessage(p, "!!!YOU HAVE TOO MANY!!!");
    if (TooMany(p, slot) || !entry.Available()) continue;
    if (entry.Price > p.LoadedMember.Gold) {
      DrawStoreText(p, "!!!NOT ENOUGH GOLD!!!", 72, 172);
    } else {
      PayThenGive(p, entry.Price, [&] { BuyItem(p, slot); });
    }
    p.machine.WaitKey();
  }
}

void BuyItem(common::Module& m, int16_t slot) {
  common::LoadItems(m);
  m.Items.Counts[slot] = common::Saturate16(int32_t{m.Items.Counts[slot]} + 1);
  DrawStoreText(m, "***HERE YOU GO***", 72, 172);
  common::SaveItems(m);
}

}  // namespace place
