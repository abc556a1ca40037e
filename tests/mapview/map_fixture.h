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
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "tests/support/temp_game_folder.h"

namespace mapview_test {

constexpr uint8_t kGround = 65;  // grass, which no scan takes for a place

struct Pixel {
  int x, y;
  uint8_t colour;
};

class MapViewTest : public ::testing::Test {
 protected:
  MapViewTest();

  // "MAP.BKG": the ground colour with these pixels set.
  void WritePicture(const std::vector<Pixel>& pixels);
  // The SlotFile of slot 1, its two lines as they stand.
  void WriteSlot(std::string_view partyLine, std::string_view position);
  // The tables from the lines given (each a record of the text record form).
  void WriteTable(std::string_view name, const std::vector<std::string>& records);

  void Write(std::string_view name, std::string_view content) const { folder.Write(name, content); }
  std::string Read(std::string_view name) const { return folder.ReadBack(name); }

  // A machine in graphics mode playing the key script, and the viewer's state on it.
  mapview::MapView& Start(std::string_view keys);
  // Runs "Map.GAM" under a fresh machine playing the key script; "Zorv.gam" is a program that
  // ends the game at once. Returns the exit code; Backend().ProgramsStarted() lists the programs.
  int RunViewer(std::string_view keys);

  platform::HeadlessBackend& Backend() { return *backend_; }
  platform::Machine& Machine() { return *machine_; }
  const platform::Display& Screen() { return machine_->Screen(); }
  // True when the text is on screen at (x, y): every pixel the font sets in each glyph row shows
  // that row's colour (colour - 3 x row).
  bool ShowsText(std::string_view text, int x, int y, int colour);
  // True when no pixel of the rectangle, corners included, has the colour.
  bool Free(int x1, int y1, int x2, int y2, uint8_t colour);

  testing_support::TempGameFolder folder;

 private:
  std::unique_ptr<platform::HeadlessBackend> backend_;
  std::unique_ptr<platform::Machine> machine_;
  std::unique_ptr<mapview::MapView> view_;
};

// A WorldPosition item list "sector,cell,x,y" of a cell of a sector.
std::string PositionOf(int sector, int cell);

}  // namespace mapview_test
