#include <string>

#include "common/numeric.h"
#include "common/place_tables.h"
#include "common/text.h"
#include "common/text_record.h"
#include "mapview/map_view.h"

namespace mapview {

namespace {

// The numbers on the map, and the list of names at the right of it.
constexpr common::TextStyle kLabelText{8, 0, 140, 0, 0};
constexpr common::TextStyle kListText{8, 0, 30, 0, 0};
constexpr int16_t kListX = 150, kFirstListLine = 12, kListLineStep = 10;
constexpr uint8_t kRouteColour = 155;

// The area scanned for markers: the whole world but the columns after the first of its easternmost
// sectors and the last row of its southernmost ones, where no place lies.
constexpr int16_t kScanLeft = 10, kScanRight = 140, kScanTop = 10, kScanBottom = 110;

struct Markers {
  uint8_t first, second;
  const char* table;
  std::string (*name)(common::RecordReader& in);
};

std::string NextTownName(common::RecordReader& in) {
  return common::ReadTownRecord(in).TownName;
}
std::string NextCastleName(common::RecordReader& in) {
  return common::ReadManorRecord(in).CastleName;
}

// One line of the list: the number, then the name with no blank between.
void ListLine(MapView& v, int16_t n, const std::string& name, int16_t& listY) {
  common::DrawText(v, std::to_string(n) + name, kListX, listY, kListText);
  listY = common::Wrap16(listY + kListLineStep);
}

}  // namespace

void ListTownsOrManors(MapView& v, int16_t choice) {
  const Markers markers = choice == kTowns ? Markers{115, 255, "Town.DAT", NextTownName}
                                           : Markers{100, 220, "Manor.DAT", NextCastleName};
  common::RecordReader in(v.machine.Files().Read(markers.table));
  const platform::Display& screen = v.machine.Screen();
  int16_t n = 0, listY = kFirstListLine;
  // The k-th marker found in raster order takes the k-th record's name; the records' positions
  // are not read for it. The label is drawn with the scan's own x, which it moves on past the
  // label: markers behind it in the row are passed over, and the pixels it has inked no longer
  // hold a marker colour when the scan comes to them.
  for (int16_t y = kScanTop; y <= kScanBottom; ++y) {
    for (int16_t x = kScanLeft; x <= kScanRight; ++x) {
      for (uint8_t colour : {markers.first, markers.second}) {
        if (screen.Point(x, y) != colour) continue;
        ++n;
        x = common::DrawText(v, std::to_string(n), x, y, kLabelText);
        ListLine(v, n, markers.name(in), listY);
      }
    }
  }
}

void DrawHarbourRoutes(MapView& v) {
  common::RecordReader in(v.machine.Files().Read("Harbour.dat"));
  for (int i = 1; i <= common::kHarbourRecords; ++i) {
    const common::HarbourRecord harbour = common::ReadHarbourRecord(in);
    const MapPoint from = SectorToMapPoint(harbour.At.sector, harbour.At.x, harbour.At.y);
    const MapPoint to =
        SectorToMapPoint(harbour.Destination.sector, harbour.Destination.x, harbour.Destination.y);
    v.machine.Screen().Line(from.x, from.y, to.x, to.y, kRouteColour);
  }
}

void ListDungeons(MapView& v) {
  common::RecordReader in(v.machine.Files().Read("Cave.dat"));
  const int16_t count = in.ReadInt16();
  int16_t listY = kFirstListLine, r = 0, n = 0;
  // The loop ends only on the count itself: a count of 0 or less reads on to the end of the table.
  do {
    const common::DungeonRecord dungeon = common::ReadDungeonRecord(in);
    const MapPoint at =
        SectorToMapPoint(dungeon.Entrance.sector, dungeon.Entrance.x, dungeon.Entrance.y);
    r = common::Wrap16(r + 1);
    n = common::Wrap16(n + 1);
    // The fourth and the ninth records are the underground passages, no dungeons to list; the
    // numbers run on without a gap.
    if (r == 4 || r == 9) {
      n = common::Wrap16(n - 1);
      continue;
    }
    common::DrawText(v, std::to_string(n), at.x, at.y, kLabelText);
    ListLine(v, n, dungeon.DungeonName, listY);
  } while (r != count);
}

}  // namespace mapview
