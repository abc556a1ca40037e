#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mapview/map_view.h"
#include "tests/mapview/map_fixture.h"
#include "tests/support/error_text.h"

namespace mapview_test {
namespace {

using mapview::MapPoint;
using Programs = std::vector<std::string>;

TEST_F(MapViewTest, TheFrameAroundThePartysSectorReachesIntoItsNeighbours) {
  struct Case {
    int16_t sector;
    int x1, y1, x2, y2;
  };
  const Case cases[] = {{1, 9, 9, 21, 17}, {15, 9, 15, 21, 23}, {238, 139, 105, 151, 113}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sector);
    mapview::MapView& v = Start("");
    v.CurrentSector = c.sector;
    mapview::MarkCurrentSector(v);
    for (int x = c.x1; x <= c.x2; ++x) {
      EXPECT_EQ(Screen().Point(x, c.y1), 154);
      EXPECT_EQ(Screen().Point(x, c.y2), 154);
    }
    for (int y = c.y1; y <= c.y2; ++y) {
      EXPECT_EQ(Screen().Point(c.x1, y), 154);
      EXPECT_EQ(Screen().Point(c.x2, y), 154);
    }
    // The outline alone: inside and outside it nothing is drawn.
    EXPECT_TRUE(Free(c.x1 + 1, c.y1 + 1, c.x2 - 1, c.y2 - 1, 154));
    EXPECT_EQ(Screen().Point(c.x1 - 1, c.y1), 0);
    EXPECT_EQ(Screen().Point(c.x2 + 1, c.y2 + 1), 0);
  }
}

TEST_F(MapViewTest, AWalkersPixelPositionGivesTheNearestCellOfItsSector) {
  struct Case {
    int16_t sector, px, py;
    MapPoint expected;
  };
  const Case cases[] = {
      {1, 10, 10, {10, 10}},      // cell 0 of the first sector
      {14, 280, 160, {149, 15}},  // cell 59 of the last sector of the first row
      {15, 40, 40, {11, 17}},     // the first sector of the second row
      {1, 25, 25, {10, 10}},      // halfway between columns 0 and 1: the even one
      {1, 55, 55, {12, 12}},      // halfway between 1 and 2: the even one
      {1, 26, 24, {11, 10}},      // past halfway and short of it
      {238, 280, 160, {149, 111}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sector) + ":" + std::to_string(c.px) + "," +
                 std::to_string(c.py));
    EXPECT_EQ(mapview::SectorToMapPoint(c.sector, c.px, c.py), c.expected);
  }
}

TEST_F(MapViewTest, TheViewerOpensOnThePlainPictureWithThePartysSectorFramed) {
  // Black pixels in the scanned area: PHYSICAL MAP labels none of them.
  WritePicture({{30, 30, 0}, {31, 30, 0}, {100, 80, 0}});
  // Only the sector is taken from the slot; the party is read past unchecked.
  WriteSlot("1,99,0,0,0,0", PositionOf(20, 5));
  mapview::MapView& v = Start("text:x");
  EXPECT_THROW(mapview::MapMain(v), platform::RunEnded);
  EXPECT_EQ(v.CurrentSector, 20);
  EXPECT_EQ(Screen().Point(59, 15), 154);  // the frame of sector 20
  EXPECT_EQ(Screen().Point(71, 23), 154);
  EXPECT_EQ(Screen().Point(30, 30), 0);
  EXPECT_TRUE(Free(10, 10, 319, 110, 140));  // no label
  EXPECT_TRUE(Free(150, 10, 319, 119, 30));  // no list
  EXPECT_TRUE(ShowsText("PHYSICAL MAP", 18, 120, 30));
  const char* others[] = {"TOWNS", "MANORS", "HARBOURS", "DUNGEONS", "EXIT MAP"};
  for (int e = 0; e < 5; ++e) EXPECT_TRUE(ShowsText(others[e], 18, 130 + 10 * e, 190)) << others[e];
}

TEST_F(MapViewTest, TheMenuWrapsAndExitMapStartsTheWorldWritingNothing) {
  struct Case {
    const char* keys;
    int code;
    Programs programs;
  };
  const Case cases[] = {
      {"up enter", 0, {"Map.GAM", "Zorv.gam"}},
      {"down down down down down enter", 0, {"Map.GAM", "Zorv.gam"}},
      // Down from EXIT MAP comes back to PHYSICAL MAP, which shows the picture again.
      {"up down enter", 3, {"Map.GAM"}},
      // Every overlay is chosen in turn, each from the plain picture, then EXIT MAP.
      {"down enter down enter down enter down enter down enter", 0, {"Map.GAM", "Zorv.gam"}},
  };
  const std::vector<std::string> before = folder.Names();
  const std::string slot = Read("Game1.SAV");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(RunViewer(c.keys), c.code);
    EXPECT_EQ(Backend().ProgramsStarted(), c.programs);
    EXPECT_EQ(Read("Game1.SAV"), slot);
    EXPECT_EQ(folder.Names(), before);
  }
}

TEST_F(MapViewTest, AMissingFileStopsTheViewerWithFileNotFound) {
  struct Case {
    const char* file;
    const char* keys;  // the way to the routine that reads it
  };
  const Case cases[] = {
      {"clip.brd", ""},
      {"Game1.SAV", ""},
      {"Game.Pal", ""},
      {"MAP.BKG", ""},
      {"Town.DAT", "down enter"},
      {"Manor.DAT", "down down enter"},
      {"Harbour.dat", "up up up enter"},
      {"Cave.dat", "up up enter"},
      {"Zorv.gam", "up enter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string content = Read(c.file);
    std::filesystem::remove(folder.Path() / c.file);
    EXPECT_EQ(RunViewer(c.keys), 1);
    EXPECT_NE(Machine().Text().Contents().find("File not found in module MAP"), std::string::npos)
        << Machine().Text().Contents();
    Write(c.file, content);
  }
}

}  // namespace
}  // namespace mapview_test
