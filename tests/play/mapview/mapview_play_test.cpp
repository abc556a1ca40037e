// The real game executable started as "Map.GAM", headless, in a copy of the generated game folder
// with slot 1 saved as VIEW MAP leaves it, and the viewer's scan over the generated overview.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/pictures.h"
#include "common/place_tables.h"
#include "common/text_record.h"
#include "mapview/map_view.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/game_play.h"
#include "tests/support/screen_text.h"

namespace {

class MapViewPlay : public testing_support::GamePlay {
 protected:
  MapViewPlay() : GamePlay("MAP.BKG", "Map.GAM") {}
  // Slot 1 of a new game led by the hero, standing at the gate of the hero's castle.
  void SetUp() override {
    GamePlay::SetUp();
    if (IsSkipped()) return;
    WriteNewGameSlot();
  }
};

TEST_F(MapViewPlay, EveryEntryOfTheMenuThenExitMapBackIntoTheWorld) {
  // Each overlay is chosen with Enter; the key after it ("text:x", which the menu ignores) lets
  // the menu be drawn over the overlay before the snapshot.
  const auto run = Play(
      "text:x snap:physical_map down enter text:x snap:towns down enter text:x snap:manors "
      "down enter text:x snap:harbours down enter text:x snap:dungeons down snap:exit_map enter "
      "snap:world");
  EXPECT_EQ(run.code, 3) << run.err;  // the world's walker asks for a key after the script
  EXPECT_EQ(run.Programs(), (std::vector<std::string>{"Map.GAM", "Zorv.GAM"})) << run.err;
  // The viewer writes nothing; the world starts from the slot as it was saved.
  EXPECT_EQ(folder.ReadBack("Game1.sav"), "1,0,0,0,0,0\r\n21,13,100,40\r\n");
}

// Every town and manor of the tables gets its own number on its own place of the overview: the
// tables list them in the order in which the scan finds their markers.
TEST_F(MapViewPlay, EachTownAndManorIsNumberedOnItsOwnPlace) {
  platform::HeadlessBackend backend({"", 12 * 3600.0, folder.Path()});
  platform::Machine machine(backend, folder.Path());
  machine.SetGraphicsMode();
  auto labelAt = [&](int n, mapview::MapPoint at) {
    return testing_support::ShowsText(machine.Screen(), std::to_string(n), at.x, at.y, 140);
  };
  struct Table {
    int16_t choice;
    const char* file;
    int records;
  };
  for (const Table& table : {Table{mapview::kTowns, "Town.DAT", common::kTownRecords},
                             Table{mapview::kManors, "Manor.DAT", common::kManorRecords}}) {
    SCOPED_TRACE(table.file);
    mapview::MapView v(machine);
    // No frame: it could hide a marker of a place next to the party's sector.
    common::LoadScreenPicture(v, "MAP.BKG");
    mapview::ListTownsOrManors(v, table.choice);
    common::RecordReader in(folder.ReadBack(table.file));
    for (int n = 1; n <= table.records; ++n) {
      const common::Position at = table.choice == mapview::kTowns ? common::ReadTownRecord(in).At
                                                                  : common::ReadManorRecord(in).At;
      EXPECT_TRUE(labelAt(n, mapview::SectorToMapPoint(at.sector, at.x, at.y))) << n;
    }
  }
}

}  // namespace
