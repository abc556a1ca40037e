// The home-castle program's own state, on top of what the places share. One object per run of
// the program: every field starts at zero or empty, and nothing survives a hand-over.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/table.h"
#include "party/party_menu.h"
#include "place/place.h"

namespace home {

struct Home : place::Place {
  explicit Home(platform::Machine& machine) : Place(machine, "HOME", place::kHomeForm) {}

  // As the PlaceRequest names them: the castle's name, drawn over every screen, and the stem of
  // its nine screen files.
  std::string Caption;
  std::string ScreenStem;
  // ScreenStem + the screen's digit + ".MAP", each in a field of 13 characters.
  common::Table<std::string, 0, 8> ScreenNameTable;
  // The screen on display, 0..8, three to a row.
  int16_t HomeScreen = 0;

  std::string_view PlaceName() const override { return Caption; }
  // The castle screen the building being visited stands on.
  std::string OutdoorMapFile() const override {
    return ScreenStem + std::to_string(HomeScreen) + ".MAP";
  }
};

// The index of the place form's CANCEL entry: the walker opens the party menu until it is chosen.
inline constexpr int16_t kPartyMenuCancel = party::kPlaceMenuCancel;

}  // namespace home
