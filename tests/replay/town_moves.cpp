#include "tests/replay/town_moves.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

#include "place/buildings.h"
#include "place/interior.h"
#include "tests/replay/interior_moves.h"
#include "tests/replay/screen_reading.h"
#include "town/walk_town.h"

namespace replay {

namespace {

place::BuildingKind KindOf(Building b) {
  switch (b) {
    case Building::Hospital:
      return place::BuildingKind::Hospital;
    case Building::Church:
      return place::BuildingKind::Church;
    case Building::ItemStore:
      return place::BuildingKind::ItemStore;
    default:
      return place::BuildingKind::WeaponStore;
  }
}

place::InteriorCell ServiceOf(Building b) {
  switch (b) {
    case Building::Hospital:
      return place::InteriorCell::Doctor;
    case Building::Church:
      return place::InteriorCell::Priest;
    default:
      return place::InteriorCell::Storekeeper;
  }
}

// Town codes the walker may cross without opening a building: the town's own rules.
bool StreetCode(int16_t c) {
  return town::WalkableInTown(c) && !place::FindBuilding(place::kTownForm, c);
}
struct Door {
  int cell;
  std::string interior;
};

// The building of that kind nearest the walker.
std::optional<Door> FindBuilding(const ScreenMap& map, Building b, int from) {
  std::optional<Door> best;
  size_t bestLength = 0;
  for (int cell = 0; cell < 60; ++cell) {
    const auto building = place::FindBuilding(place::kTownForm, map[static_cast<size_t>(cell)]);
    if (!building || building->kind != KindOf(b)) continue;
    const auto path = PathTo(map, from, cell, StreetCode);
    if (path && (!best || path->size() < bestLength)) {
      best = Door{cell, std::string(building->mapFile)};
      bestLength = path->size();
    }
  }
  return best;
}

}  // namespace

TownVisit::TownVisit(Player& p, std::string town)
    : p_(p), town_(std::move(town)), map_(ReadScreenMap(p.Read(town_ + ".MAP"))) {
  if (!Shows(p_.Screen(), town_, 130, 1, 30)) p_.Fail("the town's caption is not " + town_);
}

bool TownVisit::Has(Building b) const {
  return FindBuilding(map_, b, cell_).has_value();
}

void TownVisit::Walk(const Keys& keys) {
  for (const std::string& key : keys) p_.Press(key);
}

void TownVisit::Visit(Building b, const std::function<void()>& service) {
  const auto building = FindBuilding(map_, b, cell_);
  if (!building) p_.Fail(town_ + " has no such building");
  Keys way;
  if (cell_ == building->cell) {
    // Back out of the door onto the street and in again.
    for (const char* key : {"down", "up", "left", "right"}) {
      const auto next = Neighbour(cell_, key);
      if (!next || !StreetCode(map_[static_cast<size_t>(*next)])) continue;
      way = {key, KeyBetween(*next, cell_)};
      break;
    }
  } else {
    way = *PathTo(map_, cell_, building->cell, StreetCode);
  }
  if (way.empty()) p_.Fail("no way into the building of " + town_);
  Walk(way);
  cell_ = building->cell;
  ServeInside(p_, building->interior, place::kTownForm, ServiceOf(b), service);
}

void TownVisit::Heal() {
  Visit(Building::Hospital, [this] { SeeDoctor(p_); });
}

void TownVisit::Revive() {
  Visit(Building::Church, [this] { SeePriest(p_); });
}

void TownVisit::BuyItems(const std::vector<int>& entries) {
  if (entries.empty()) return;
  Visit(Building::ItemStore, [&] {
    p_.Press("enter");  // the greeting
    for (int entry : entries) {
      // After every purchase the list is read again with the cursor on entry 1.
      for (int i = 1; i < entry; ++i) p_.Press("down");
      p_.Press("enter");
      p_.Press("enter");  // "***HERE YOU GO***"
    }
    p_.Snap("item-store");
    p_.Press("up");  // entry 1 to Cancel
    p_.Press("enter");
  });
}

void TownVisit::BuyEquipment(const Offer& offer, bool armour) {
  Visit(Building::WeaponStore, [&] {
    p_.Press("enter");  // the greeting
    if (armour) p_.Press("down");
    p_.Press("enter");  // "Weapons." or "Armour."
    for (int page = 1; page < offer.page; ++page) {
      p_.Press("up");  // entry 1 to Cancel, then to More
      p_.Press("up");
      p_.Press("enter");
    }
    for (int i = 1; i < offer.entry; ++i) p_.Press("down");
    p_.Press("enter");
    p_.Press("enter");  // the buyer: the leader, where the cursor starts
    p_.Look();          // the two answers show at their first pass
    p_.Snap(armour ? "armour-store" : "weapon-store");
    p_.Press("enter");  // "Take the weapon." or "Take the armour."
    p_.Press("enter");  // "***HERE YOU GO***"
    p_.Press("up");     // the same page again, entry 1 to Cancel
    p_.Press("enter");
  });
}

void TownVisit::BuyWeapon(const Offer& offer) {
  BuyEquipment(offer, false);
}
void TownVisit::BuyArmour(const Offer& offer) {
  BuyEquipment(offer, true);
}

void TownVisit::Leave() {
  const auto out = PathOff(map_, cell_, StreetCode);
  if (!out) p_.Fail("no way out of " + town_);
  Walk(*out);
}

}  // namespace replay
