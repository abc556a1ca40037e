/*
 * Turns the tile code the walker stands on into a building and runs the visit. FindBuilding picks
 * the table row and pairs it with an entry function; OpenBuilding stores the map name in the place
 * and calls that entry. The entries differ only in the speech kind they pass to EnterBuilding,
 * which loads the interior, lets the walker roam it and then restores the outdoor screen.
 */
#include "place/buildings.h"

#include <array>

#include "common/party_pictures.h"
#include "place/interior.h"
#include "place/place_screen.h"

namespace place {

namespace {

struct BuildingCode {
  int16_t code;
  BuildingKind kind;
  std::string_view mapFile;
};

// The size must match the rows: one row too many does not compile, while one too few leaves a
// zeroed row that would make code 0 a Hospital without a map.
constexpr std::array<BuildingCode, 18> kBuildingCodes = {{
    {9, BuildingKind::Hospital, "GHosp.Map"},
    {20, BuildingKind::Hospital, "SHosp.Map"},
    {15, BuildingKind::Hospital, "DHosp.Map"},
    {5, BuildingKind::Church, "GChurch.Map"},
    {6, BuildingKind::Church, "GChurch.Map"},
    {21, BuildingKind::Church, "SChurch.Map"},
    {14, BuildingKind::Church, "DChurch.Map"},
    {8, BuildingKind::ItemStore, "GIStore.Map"},
    {19, BuildingKind::ItemStore, "SIStore.Map"},
    {13, BuildingKind::ItemStore, "DIStore.Map"},
    {7, BuildingKind::WeaponStore, "GWStore.Map"},
    {18, BuildingKind::WeaponStore, "SWStore.Map"},
    {12, BuildingKind::WeaponStore, "DWStore.Map"},
    {3, BuildingKind::House, "GHouse.Map"},
    {4, BuildingKind::House, "GHouse.Map"},
    {16, BuildingKind::House, "SHouse.Map"},
    {17, BuildingKind::House, "SHouse.Map"},
    {11, BuildingKind::House, "DHouse.Map"},
}};

void EnterBuilding(Place& p, std::string_view speechKind) {
  // The people inside a building speak from the towns' files, in the castle too; the next talk on
  // the castle's screens sets the leader's initial again.
  p.SpeechPrefix.clear();
  p.SpeechKind = speechKind;
  // The interior covers the play area only: the frame and the place's name stay.
  LoadPlaceScreen(p, p.CurrentMapFile);
  WalkInterior(p);
  RedrawPlace(p);
  common::PlaceWalker(p, p.Walker);
}

}  // namespace

// Each code stands in one row, so the first match decides; code 14, for example, gives a Church
// with DChurch.Map.
std::optional<Building> FindBuilding(const PlaceForm& form, int16_t code) {
  for (const BuildingCode& b : kBuildingCodes) {
    if (b.code != code) continue;
    switch (b.kind) {
      case BuildingKind::Hospital:
        return Building{b.kind, b.mapFile, {}, &EnterHospital};
      case BuildingKind::Church:
        return Building{b.kind, b.mapFile, {}, &EnterChurch};
      case BuildingKind::ItemStore:
        // A store code is then answered like an unknown one, so the caller needs no check of its
        // own.
        if (!form.hasStores) return std::nullopt;
        return Building{b.kind, b.mapFile, "Items", &EnterStore};
      case BuildingKind::WeaponStore:
        if (!form.hasStores) return std::nullopt;
        return Building{b.kind, b.mapFile, "Weapon", &EnterStore};
      case BuildingKind::House:
        return Building{b.kind, b.mapFile, {}, &EnterHouse};
    }
  }
  return std::nullopt;
}

void OpenBuilding(Place& p, const Building& building) {
  // Set before the entry runs, because EnterBuilding loads the map by this name.
  p.CurrentMapFile = building.mapFile;
  // Other buildings leave the StoreKind of the last store in place.
  if (!building.storeKind.empty()) p.StoreKind = building.storeKind;
  building.enter(p);
}

void EnterHospital(Place& p) {
  EnterBuilding(p, "Hospital");
}

void EnterChurch(Place& p) {
  EnterBuilding(p, "Church");
}

void EnterStore(Place& p) {
  EnterBuilding(p, "Store");
}

void EnterHouse(Place& p) {
  EnterBuilding(p, "Talk");
}

}  // namespace place
