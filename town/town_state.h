// The town program's own state, on top of what the places share. One object per run of the
// program: every field starts at zero or empty, and nothing survives a hand-over.
#pragma once

#include <string>
#include <string_view>

#include "party/party_menu.h"
#include "place/place.h"

namespace town {

struct Town : place::Place {
  explicit Town(platform::Machine& machine) : Place(machine, "TOWN", place::kTownForm) {}

  // As the PlaceRequest names it: the caption and the stem of the town's MapFile.
  std::string TownName;

  std::string_view PlaceName() const override { return TownName; }
  std::string OutdoorMapFile() const override { return TownName + ".MAP"; }
};

// The index of the place form's CANCEL entry: the walker opens the party menu until it is chosen.
inline constexpr int16_t kPartyMenuCancel = party::kPlaceMenuCancel;

}  // namespace town
