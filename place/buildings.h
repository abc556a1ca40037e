// The buildings of the town and castle maps and their entries. Each building kind comes in three
// styles, grass, snow and desert, whose letter begins the name of the interior's map. A building
// is entered by walking onto its tile; its interior is walked on the same screen, and every
// border cell of the interior leads back onto the building's cell.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "place/place.h"

namespace place {

enum class BuildingKind { Hospital, Church, ItemStore, WeaponStore, House };

struct Building {
  BuildingKind kind;
  std::string_view mapFile;    // the interior: "GHosp.Map", "SChurch.Map", ...
  std::string_view storeKind;  // "Items" or "Weapon" for a store, else empty
  void (*enter)(Place&);
};

// The building a TileCode shows, or nothing. In a place without stores the store codes are none.
std::optional<Building> FindBuilding(const PlaceForm& form, int16_t code);

// Called with the walker just arrived on the building's tile: the interior's map becomes the
// CurrentMapFile (and a store's kind the StoreKind), then the building's entry runs. Returns with
// the outdoor screen drawn again and the walker on the building's cell.
void OpenBuilding(Place& p, const Building& building);

// The entries: each names its building's people ("Hospital", "Church", "Store", "Talk"), draws
// the interior over the play area and walks it until the walker leaves.
void EnterHospital(Place& p);
void EnterChurch(Place& p);
void EnterStore(Place& p);
void EnterHouse(Place& p);

}  // namespace place
