// The ItemTable "Equipmnt.sav": 13 records, record r for inventory slot r - 1, each with what the
// item does and the picture it shows. The battle's items and the party menu's items outside
// battle look their names up here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/module.h"

namespace battle {

struct ItemRecord {
  std::string Name;
  int16_t Unused1 = 0;
  std::string ItemKind;  // one letter: "N" used on a member, "A" on all enemies
  std::string Effect;    // the stem of the effect picture
  int16_t Unused2 = 0;
};

struct FoundItem {
  ItemRecord record;
  int16_t slot = 0;  // the inventory slot, 0..12
};

// The first record whose Name is exactly the name; every record read leaves its Effect in
// EffectStem. A name no record holds is no item: nothing, where the game counted an inventory
// slot past the last. A table that ends before the name stops with "Input past end of file".
std::optional<FoundItem> LookUpItem(common::Module& m, std::string_view name);

}  // namespace battle
