// A small game folder for the map viewer: an overview picture of one ground colour with the
// pixels a test sets, the palette, a save slot and the four place tables, and a headless machine
// that plays a key script over it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "mapview/map_view.h"
#include "tests/support/headless_game_test.h"

namespace mapview_test {

constexpr uint8_t kGround = 65;  // grass, which no scan takes for a place

struct Pixel {
  int x, y;
  uint8_t colour;
};

class MapViewTest : public testing_support::HeadlessGameTest<> {
 protected:
  MapViewTest();

  // "MAP.BKG": the ground colour with these pixels set.
  void WritePicture(const std::vector<Pixel>& pixels);
  // The SlotFile of slot 1, its two lines as they stand.
  void WriteSlot(std::string_view partyLine, std::string_view position);
  // The tables from the lines given (each a record of the text record form).
  void WriteTable(std::string_view name, const std::vector<std::string>& records);

  // A machine in graphics mode playing the key script, and the viewer's state on it.
  mapview::MapView& Start(std::string_view keys);
  // Runs "Map.GAM" under a fresh machine playing the key script; "Zorv.gam" is a program that
  // ends the game at once. Returns the exit code; Backend().ProgramsStarted() lists the programs.
  int RunViewer(std::string_view keys);

  // True when no pixel of the rectangle, corners included, has the colour.
  bool Free(int x1, int y1, int x2, int y2, uint8_t colour);

 private:
  std::unique_ptr<mapview::MapView> view_;
};

// A WorldPosition item list "sector,cell,x,y" of a cell of a sector.
std::string PositionOf(int sector, int cell);

}  // namespace mapview_test
