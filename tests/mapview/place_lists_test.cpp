#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/pictures.h"
#include "mapview/map_view.h"
#include "platform/font.h"
#include "tests/mapview/map_fixture.h"
#include "tests/support/error_text.h"

namespace mapview_test {
namespace {

using testing_support::ErrorOf;

// A pixel that the label "1" drawn at (x, y) inks below its first row.
Pixel InkOfOneBelowTop(int x, int y, uint8_t colour) {
  const auto rows = platform::Glyph('1');
  for (int j = 1; j < 8; ++j)
    for (int k = 1; k <= 7; ++k)
      if (rows[j] >> (8 - k) & 1) return {x + k, y + j, colour};
  return {x, y, colour};
}

std::vector<std::string> Records(const std::string& kind, const std::vector<std::string>& names) {
  std::vector<std::string> records;
  for (const std::string& name : names) {
    records.push_back("\"" + kind + "\"," + PositionOf(200, 1) + ",\"" + name + "\"" +
                      (kind == "Manor" ? ",0,\"Far\"" : ""));
  }
  return records;
}

TEST_F(MapViewTest, TownsAndManorsAreNumberedInTheOrderTheScanFindsTheirMarkers) {
  struct Case {
    int16_t choice;
    uint8_t first, second, other;
    const char* table;
    const char* kind;
  };
  const Case cases[] = {{mapview::kTowns, 115, 255, 100, "Town.DAT", "Town"},
                        {mapview::kManors, 100, 220, 115, "Manor.DAT", "Manor"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    WriteTable(c.table, Records(c.kind, {"Alder", "Birch", "Cedar", "Dogwood", "Elm"}));
    WritePicture({
        {20, 20, c.first},
        // Where the label before it has moved the scan to, which tests there only for the
        // second colour before it goes on: passed over though the label never inks it.
        {28, 20, c.first},
        {40, 20, c.second},
        InkOfOneBelowTop(20, 20, c.first),  // inked by that label before the scan comes to it
        {65, 15, c.first},                  // on the frame of the party's sector 20
        {145, 40, c.first},                 // east of the scanned area
        {50, 111, c.first},                 // south of it
        {80, 50, c.other},                  // a place of the other kind
        {100, 60, c.second},
    });
    mapview::MapView& v = Start("");
    v.CurrentSector = 20;
    common::LoadScreenPicture(v, "MAP.BKG");
    mapview::MarkCurrentSector(v);
    EXPECT_EQ(ErrorOf([&] { mapview::ListTownsOrManors(v, c.choice); }), "no error");
    EXPECT_TRUE(ShowsText("1", 20, 20, 140));
    EXPECT_TRUE(ShowsText("2", 40, 20, 140));
    EXPECT_TRUE(ShowsText("3", 100, 60, 140));
    EXPECT_TRUE(Free(80, 50, 90, 58, 140));
    EXPECT_TRUE(ShowsText("1Alder", 150, 12, 30));
    EXPECT_TRUE(ShowsText("2Birch", 150, 22, 30));
    EXPECT_TRUE(ShowsText("3Cedar", 150, 32, 30));
    EXPECT_TRUE(Free(150, 42, 319, 49, 30));
  }
}

TEST_F(MapViewTest, MoreMarkersThanRecordsRunPastTheEndOfTheTable) {
  WriteTable("Town.DAT", Records("Town", {"Alder"}));
  WritePicture({{20, 20, 115}, {40, 40, 115}});
  mapview::MapView& v = Start("");
  common::LoadScreenPicture(v, "MAP.BKG");
  EXPECT_EQ(ErrorOf([&] { mapview::ListTownsOrManors(v, mapview::kTowns); }),
            "Input past end of file");
}

TEST_F(MapViewTest, TheDungeonsAreListedWithoutTheTwoPassages) {
  // Record r stands in a sector of its own: row 0 for records 1..7, row 2 for 8..13.
  auto sectorOf = [](int r) { return r <= 7 ? 1 + 2 * (r - 1) : 29 + 2 * (r - 8); };
  std::vector<std::string> records{"13"};
  for (int r = 1; r <= 13; ++r) {
    const std::string at = PositionOf(sectorOf(r), 22);
    records.push_back("\"Dungeon\",\"Cave" + std::to_string(r) + "\"," + at + "," + at +
                      ",\"DCave\",1,18");
  }
  WriteTable("Cave.dat", records);
  mapview::MapView& v = Start("");
  mapview::ListDungeons(v);
  int n = 0;
  for (int r = 1; r <= 13; ++r) {
    SCOPED_TRACE(r);
    const mapview::MapPoint at =
        mapview::SectorToMapPoint(static_cast<int16_t>(sectorOf(r)), 70, 70);
    if (r == 4 || r == 9) {
      EXPECT_TRUE(Free(at.x, at.y, at.x + 8, at.y + 8, 140));
      continue;
    }
    ++n;
    EXPECT_TRUE(ShowsText(std::to_string(n), at.x, at.y, 140));
    EXPECT_TRUE(ShowsText(std::to_string(n) + "Cave" + std::to_string(r), 150, 2 + 10 * n, 30));
  }
  EXPECT_EQ(n, 11);
  EXPECT_TRUE(Free(150, 122, 319, 129, 30));  // the eleventh line is the last, at 112
}

TEST_F(MapViewTest, TheDungeonListEndsOnlyWhenTheRecordsReadMatchTheCount) {
  struct Case {
    const char* count;
    const char* error;
    int listed;
  };
  const Case cases[] = {
      {"5", "no error", 4},                 // records 1, 2, 3 and 5
      {"0", "Input past end of file", 11},  // read on to the end of the table
      {"-2", "Input past end of file", 11},
      {"14", "Input past end of file", 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    std::vector<std::string> lines{c.count};
    for (int r = 1; r <= 13; ++r)
      lines.push_back("\"Dungeon\",\"Cave" + std::to_string(r) + "\"," + PositionOf(200, r) + "," +
                      PositionOf(200, r) + ",\"DFar\",1,18");
    WriteTable("Cave.dat", lines);
    mapview::MapView& v = Start("");
    EXPECT_EQ(ErrorOf([&] { mapview::ListDungeons(v); }), c.error);
    EXPECT_TRUE(ShowsText(std::to_string(c.listed) + "Cave", 150, 2 + 10 * c.listed, 30));
    EXPECT_TRUE(Free(150, 12 + 10 * c.listed, 319, 19 + 10 * c.listed, 30));
  }
}

TEST_F(MapViewTest, HarbourRoutesJoinTheMapPointsOfHarbourAndDestination) {
  std::vector<std::string> records{
      // From cell 0 of sector 1 to cell 59 of sector 14.
      "\"S\",1,0,10,10,14,59,280,160,\"East\"",
      // A destination far off the picture is drawn as far as the screen goes.
      "\"S\",1,50,10,160,30000,0,-30000,30000,\"Nowhere\"",
  };
  for (int i = 3; i <= 16; ++i)
    records.push_back("\"S\"," + PositionOf(100, i) + "," + PositionOf(100, i) + ",\"Here\"");
  WriteTable("Harbour.dat", records);
  mapview::MapView& v = Start("");
  EXPECT_EQ(ErrorOf([&] { mapview::DrawHarbourRoutes(v); }), "no error");
  EXPECT_EQ(Screen().Point(10, 10), 155);
  EXPECT_EQ(Screen().Point(149, 15), 155);
  EXPECT_EQ(Screen().Point(10, 15), 155);  // the start of the route off the picture
  EXPECT_EQ(Screen().Point(10, 9), 0);

  records.pop_back();  // 15 records
  WriteTable("Harbour.dat", records);
  mapview::MapView& w = Start("");
  EXPECT_EQ(ErrorOf([&] { mapview::DrawHarbourRoutes(w); }), "Input past end of file");
}

}  // namespace
}  // namespace mapview_test
