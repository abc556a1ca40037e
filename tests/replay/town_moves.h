// A visit to a town as a player makes it: from the gate (cell 54) through the streets into the
// buildings it needs, up to the doctor, the priest or the storekeeper, and out again off the
// edge of the town. The ways are found on the town's and the interiors' own maps.
#pragma once

#include <functional>
#include <string>

#include "tests/replay/grid_routes.h"
#include "tests/replay/player.h"
#include "tests/replay/store_stock.h"

namespace replay {

enum class Building { Hospital, Church, ItemStore, WeaponStore };

class TownVisit {
 public:
  // At the town program's first key, the walker on cell 54.
  TownVisit(Player& p, std::string town);

  bool Has(Building b) const;
  // The doctor heals the party (paid from the leader's gold, when there is something to heal).
  void Heal();
  // The priest brings back every dead member the gold pays for.
  void Revive();
  // Buys the entries of the item store's list, one after the other.
  void BuyItems(const std::vector<int>& entries);
  // Buys the offer for the leader (party slot 1).
  void BuyWeapon(const Offer& offer);
  void BuyArmour(const Offer& offer);
  // Off the edge of the town: the world program starts.
  void Leave();

 private:
  void Visit(Building b, const std::function<void()>& service);
  void Walk(const Keys& keys);
  void BuyEquipment(const Offer& offer, bool armour);

  Player& p_;
  std::string town_;
  ScreenMap map_;
  int cell_ = 54;
};

}  // namespace replay
