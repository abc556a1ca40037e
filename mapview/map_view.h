// The map viewer's state and routines. The viewer reads the slot and the place tables and writes
// nothing, so the world program starts again from the slot as it was saved before the viewer.
#pragma once

#include <cstdint>

#include "common/module.h"

namespace mapview {

struct MapView : common::Module {
  explicit MapView(platform::Machine& machine) : Module(machine, "MAP") {}

  int16_t CurrentSector = 0;  // the sector of the saved WorldPosition
  // The menu entry: 0 PHYSICAL MAP, 1 TOWNS, 2 MANORS, 3 HARBOURS, 4 DUNGEONS, 5 EXIT MAP.
  int16_t MapChoice = 0;
};

inline constexpr int16_t kPhysicalMap = 0, kTowns = 1, kManors = 2, kHarbours = 3, kDungeons = 4,
                         kExitMap = 5;

// The overview shows the world at one pixel per world cell.
struct MapPoint {
  int16_t x = 0, y = 0;
  bool operator==(const MapPoint&) const = default;
};
// The top-left pixel of a sector: sectors lie 14 to a row, each 10 x 6 pixels.
MapPoint SectorOrigin(int16_t sector);
// The map point of a walker's pixel position (px, py) in a sector.
MapPoint SectorToMapPoint(int16_t sector, int16_t px, int16_t py);

// The program: the overview with one overlay at a time until EXIT MAP starts the world again.
void MapMain(MapView& v);
void ReadCurrentSector(MapView& v);
void MarkCurrentSector(MapView& v);
// Runs the menu until Enter; MapChoice is then the chosen entry.
void MapMenu(MapView& v);

// choice 1 numbers and lists the towns, 2 the manors.
void ListTownsOrManors(MapView& v, int16_t choice);
void DrawHarbourRoutes(MapView& v);
void ListDungeons(MapView& v);

}  // namespace mapview
