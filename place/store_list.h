// The StoreLists: the stock of the item store ("Items.EQP") and the pages of the weapon store
// ("Weapon1.EQP" .. "Weapon10.EQP", "Armour1.EQP" .. "Armour6.EQP"), thirteen StoreEntries each,
// read into the StorePage; and the stock list screen that shows a page and lets the player choose.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/module.h"
#include "common/table.h"

namespace place {

// The three forms of a StoreEntry: 7 items for an item, 14 for a weapon, 17 for an armour.
enum class EntryForm { Item, Weapon, Armour };

struct StoreEntry {
  static constexpr size_t kNameWidth = 24, kClassWidth = 8;
  std::string Name;  // exactly 24 characters: what is shown and what a purchase copies
  int32_t Price = 0;
  int16_t Strength = 0, Protection = 0, WeaponKind = 0;
  std::vector<std::string> Classes;  // the Stems that may take it, 8 characters each
  bool Available() const;
};

using StorePage = common::Table<StoreEntry, 1, 13>;

// The first 13 entries of the file. An entry above the leader's Level (LoadedMember holds the
// leader) is kept as unavailable: the 20 dashes for its name and a price of 0. A missing file
// stops with "File not found", a short one with "Input past end of file", before anything of the
// visit has changed.
StorePage ReadStoreList(common::Module& m, std::string_view file, EntryForm form);

// An entry's line on the stock list screen: its 24 characters, the price and " Gold", so that the
// prices of all lines begin in one column.
std::string StockLine(const StoreEntry& entry);

// What the stock list screen chose: an entry 1..13, or one of these lines.
inline constexpr int16_t kMoreLine = 14, kCancelLine = 15;
// The page's 13 lines, "More" (page form only) and "Cancel"; the cursor starts on entry 1.
int16_t ChooseFromStock(common::Module& m, const StorePage& page, bool pageForm);

}  // namespace place
