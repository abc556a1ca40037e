// The storekeeper: the greeting, then the item store's stock, or in a weapon store the choice of
// weapons or armour.
#pragma once

#include <cstdint>

#include "place/place.h"

namespace place {

// Run when the walker bumps into the storekeeper; StoreKind names the stock. Returns when the
// player leaves the store; the caller draws the interior and the walker again.
void ItemStore(Place& p);
// One more of the item in inventory slot 0..12, the ItemFile read afresh and written back.
void BuyItem(common::Module& m, int16_t slot);

}  // namespace place
