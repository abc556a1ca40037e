#include <array>
#include <string>

#include "common/keys.h"
#include "common/menu.h"
#include "common/numeric.h"
#include "common/pictures.h"
#include "common/programs.h"
#include "common/save_slot_files.h"
#include "common/text_record.h"
#include "mapview/map_view.h"

namespace mapview {

namespace {

constexpr std::array<common::MenuItem, 6> kMapMenu = {{
    {"PHYSICAL MAP", 18, 120},
    {"TOWNS", 18, 130},
    {"MANORS", 18, 140},
    {"HARBOURS", 18, 150},
    {"DUNGEONS", 18, 160},
    {"EXIT MAP", 18, 170},
}};

constexpr uint8_t kSectorFrameColour = 154;

}  // namespace

MapPoint SectorOrigin(int16_t sector) {
  const int index = sector - 1;
  return {static_cast<int16_t>(10 + 10 * (index % 14)),
          static_cast<int16_t>(10 + 6 * (index / 14))};
}

MapPoint SectorToMapPoint(int16_t sector, int16_t px, int16_t py) {
  // A walker's pixel position lies on a 30-pixel grid from (10, 10); the nearest cell of it, ties
  // to even, is one pixel of the overview. The cell item of the position plays no part.
  const MapPoint origin = SectorOrigin(sector);
  const double column = common::RoundHalfEven((px - 10) / 30.0);
  const double row = common::RoundHalfEven((py - 10) / 30.0);
  return {static_cast<int16_t>(origin.x + column), static_cast<int16_t>(origin.y + row)};
}

void ReadCurrentSector(MapView& v) {
  // The viewer needs only the sector: the party and the rest of the position are read past.
  common::RecordReader slot(v.machine.Files().Read(common::SlotFileName(v)));
  for (int k = 1; k <= 6; ++k) slot.ReadInt16();
  v.CurrentSector = slot.ReadInt16();
  for (int item = 1; item <= 3; ++item) slot.ReadInt16();
}

void MarkCurrentSector(MapView& v) {
  const MapPoint origin = SectorOrigin(v.CurrentSector);
  v.machine.Screen().Box(origin.x - 1, origin.y - 1, origin.x + 11, origin.y + 7,
                         kSectorFrameColour);
}

void MapMenu(MapView& v) {
  common::PollMenu(v, v.MapChoice, kMapMenu);
}

void MapMain(MapView& v) {
  v.machine.SetGraphicsMode();
  v.MapChoice = kPhysicalMap;
  ReadCurrentSector(v);
  common::LoadPalette(v, "Game.Pal");
  do {
    // Every choice starts from the plain picture, so one overlay shows at a time.
    common::LoadScreenPicture(v, "MAP.BKG");
    MarkCurrentSector(v);
    // PHYSICAL MAP is the picture and the frame alone: no scan, which would label every black
    // pixel of the map.
    if (v.MapChoice == kTowns || v.MapChoice == kManors) ListTownsOrManors(v, v.MapChoice);
    if (v.MapChoice == kHarbours) DrawHarbourRoutes(v);
    if (v.MapChoice == kDungeons) ListDungeons(v);
    MapMenu(v);
  } while (v.MapChoice != kExitMap);
  common::StartProgram(v.machine, "Zorv.gam");
}

}  // namespace mapview
