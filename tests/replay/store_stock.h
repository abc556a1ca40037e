// What the stores sell, read from their StoreLists as the store screens show them: the item
// store's thirteen entries and the weapon and armour pages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/game_folder.h"

namespace replay {

struct Offer {
  int page = 1, entry = 1;  // entry 1..13 of the page
  std::string name;
  int32_t minLevel = 0, price = 0;
  int16_t value = 0;  // a weapon's Strength, an armour's Protection
  std::vector<std::string> classes;
};

std::vector<Offer> ItemOffers(const platform::GameFolder& files);
std::vector<Offer> WeaponOffers(const platform::GameFolder& files);
std::vector<Offer> ArmourOffers(const platform::GameFolder& files);

// The offer a member of this stem takes now: the greatest value above the one it has, at its
// level, for its class, at most the budget; the cheapest of equal values.
std::optional<Offer> BestOffer(const std::vector<Offer>& offers, const std::string& stem,
                               int16_t level, int16_t current, int32_t budget);

}  // namespace replay
