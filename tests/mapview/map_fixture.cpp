/*
 * Builds a game folder for the map viewer and starts the viewer on it. The constructor writes a
 * complete set of files, so a test replaces just those it is about, before it calls Start or
 * RunViewer. Start gives a view for calling its parts directly, while RunViewer runs the whole
 * program through the game's hand-over.
 */
#include "tests/mapview/map_fixture.h"

#include "common/programs.h"
#include "mapview/program.h"
#include "tests/support/picture_files.h"

namespace mapview_test {

MapViewTest::MapViewTest() {
  Write("Game.Pal", std::string(768, '\x20'));
  Write("Zorv.gam", "");
  Write("clip.brd", "1\r\n");
  WriteSlot("1,0,0,0,0,0", PositionOf(20, 5));
  WritePicture({});
  // Every table full, its places far from those of the tests.
  std::vector<std::string> towns, manors, harbours, dungeons{"13"};
  for (int i = 1; i <= 17; ++i) {
    const std::string far = PositionOf(200, i);
    towns.push_back("\"Town\"," + far + ",\"Town" + std::to_string(i) + "\"");
    manors.push_back("\"Manor\"," + far + ",\"Manor" + std::to_string(i) + "\",0,\"Far\"");
    harbours.push_back("\"S\"," + far + "," + far + ",\"Far Port\"");
    dungeons.push_back("\"Dungeon\",\"Cave" + std::to_string(i) + "\"," + far + "," + far +
                       ",\"DFar\",1,18");
  }
  WriteTable("Town.DAT", towns);
  WriteTable("Manor.DAT", manors);
  WriteTable("Harbour.dat", harbours);
  WriteTable("Cave.dat", dungeons);
}

void MapViewTest::WritePicture(const std::vector<Pixel>& pixels) {
  std::string screen(platform::kScreenBytes, static_cast<char>(kGround));
  // Pixels are stored row by row, and of two on the same point the later wins. The index is not
  // checked, so the coordinates must lie on the screen.
  for (const Pixel& p : pixels)
    screen[static_cast<size_t>(p.y * platform::kScreenWidth + p.x)] = static_cast<char>(p.colour);
  Write("MAP.BKG", testing_support::MemoryImage(screen, 0xA000));
}

void MapViewTest::WriteSlot(std::string_view partyLine, std::string_view position) {
  Write("Game1.SAV", std::string(partyLine) + "\r\n" + std::string(position) + "\r\n");
}

void MapViewTest::WriteTable(std::string_view name, const std::vector<std::string>& records) {
  std::string text;
  for (const std::string& record : records) text += record + "\r\n";
  Write(name, text);
}

mapview::MapView& MapViewTest::Start(std::string_view keys) {
  // The old view goes before its machine is replaced. A reference returned by an earlier Start is
  // no longer valid after this.
  view_.reset();
  platform::Machine& machine = StartMachine(keys);
  machine.SetGraphicsMode();
  view_ = std::make_unique<mapview::MapView>(machine);
  return *view_;
}

int MapViewTest::RunViewer(std::string_view keys) {
  Start(keys);
  const common::Program programs[] = {
      {"Map.GAM", "MAP", &mapview::Run},
      {"Zorv.gam", "ZORV", [](platform::Machine&) {}},
  };
  return common::RunGame(Machine(), programs, "Map.GAM");
}

// Both corners belong to the area, and one pixel of the colour is enough for false. An area whose
// second corner lies before the first holds no pixels and counts as free.
bool MapViewTest::Free(int x1, int y1, int x2, int y2, uint8_t colour) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (Screen().Point(x, y) == colour) return false;
  return true;
}

// Gives sector, cell, x and y as a save file line has them, with ten cells of 30 pixels to a row:
// PositionOf(200, 17) is "200,17,220,40", from column 7 and row 1.
std::string PositionOf(int sector, int cell) {
  return std::to_string(sector) + "," + std::to_string(cell) + "," +
         std::to_string(10 + 30 * (cell % 10)) + "," + std::to_string(10 + 30 * (cell / 10));
}

}  // namespace mapview_test
