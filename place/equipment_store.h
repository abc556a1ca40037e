// The weapon store: its storekeeper sells weapons (ten pages) and armour (six pages), each offer
// to the party member whose character may use it and who has nothing better.
#pragma once

#include <cstdint>

#include "place/place.h"
#include "place/store_list.h"

namespace place {

// The choice of weapons or armour, then the chosen pages until "Cancel".
void EquipmentStore(Place& p);
// The armour pages until "Cancel".
void ArmourList(Place& p);
// The sale of an available entry the leader can pay for, to the member the player chooses.
void BuyWeapon(Place& p, const StoreEntry& entry);
void BuyArmour(Place& p, const StoreEntry& entry);
// "!!!CAN'T EQUIP IT!!!" and a wait for a key.
void CantEquip(common::Module& m);

}  // namespace place
