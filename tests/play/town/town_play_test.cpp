// The real game executable started as "Zorv.GAM", headless, in a copy of the generated game folder
// with slot 1 prepared beside a town's entrance: the party walks into the town, through its
// buildings and services, and out again. The ways are found on the folder's own maps, so the runs
// follow the data set as it is generated.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/place_tables.h"
#include "common/text_record.h"
#include "place/buildings.h"
#include "place/interior.h"
#include "tests/support/game_play.h"
#include "tests/support/screen_routes.h"
#include "town/walk_town.h"

namespace {

using Outcome = testing_support::HeadlessRun;
using Cells = std::vector<int16_t>;

using Town = common::TownRecord;

using testing_support::BackOut;
using testing_support::kWays;
using testing_support::Route;
using testing_support::Way;

class TownPlay : public testing_support::GamePlay {
 protected:
  TownPlay() : GamePlay("Town.DAT", "Zorv.GAM") {}
  void SetUp() override {
    GamePlay::SetUp();
    if (IsSkipped()) return;
    common::RecordReader table(folder.ReadBack("Town.DAT"));
    for (int r = 0; r < common::kTownRecords; ++r) towns.push_back(common::ReadTownRecord(table));
  }

  // Slot 1 on a plain cell beside the town's entrance, led by the hero with the gold given, and
  // a second member, Elk; returns the key that steps onto the entrance.
  std::string BesideTown(const Town& t, int32_t gold = 200, int16_t leaderHP = 30) {
    // A new game's files, the hero with the gold and the HP given.
    WriteNewGameSlot();
    folder.Write("Guard1.SAV", std::to_string(leaderHP) +
                                   ",30,10,10,65,70,9,13,\"Throwing Axe\",\"Leather Armour\",0,1," +
                                   std::to_string(gold) + ",100,3\r\n");
    folder.Write("Elk1.SAV", "28,28,12,12,60,80,8,11,\"Knife\",\"Cloth\",0,1,0,100,4\r\n");
    return StandBeside(t.At.sector, t.At.cell, "1,2,0,0,0,0");
  }

  // On the town's streets: the walk from one cell onto a building's (or any other) cell.
  std::string StreetRoute(const Cells& town, int from, int goal) {
    return Route(from, goal, [&](int cell) {
      return town::WalkableInTown(town[cell]) && !place::FindBuilding(place::kTownForm, town[cell]);
    });
  }
  // The walk off the town from a cell: to the nearest border cell, then over its edge.
  std::string WayOut(const Cells& town, int from) {
    std::string best;
    for (int cell = 0; cell < 60; ++cell)
      for (const Way& way : kWays) {
        if (!way.onEdge(cell)) continue;
        const bool street =
            town::WalkableInTown(town[cell]) && !place::FindBuilding(place::kTownForm, town[cell]);
        const std::string keys = cell == from ? "" : StreetRoute(town, from, cell);
        if (cell != from && (!street || keys.empty())) continue;
        const std::string out = keys + way.key + " ";
        if (best.empty() || out.size() < best.size()) best = out;
      }
    return best;
  }
  // Inside a building from the door (cell 54) to the cell of a service, bumping into it.
  std::string ToService(const std::string& interior, int16_t service) {
    return testing_support::RouteFromTheDoor(Map(interior), service, [](int16_t code) {
      return place::InteriorCellOf(place::kTownForm, code) == place::InteriorCell::Walk;
    });
  }

  int CellOf(const Cells& cells, std::initializer_list<int16_t> codes) {
    for (int cell = 0; cell < 60; ++cell)
      for (int16_t code : codes)
        if (cells[cell] == code) return cell;
    return -1;
  }

  std::vector<Town> towns;
};

TEST_F(TownPlay, AHerbASwordAndTheDoctorThenOutByAnEdgeBackToTheTownsEntrance) {
  const Town& frostby = towns[0];
  ASSERT_EQ(frostby.TownName, "Frostby");
  const std::string step = BesideTown(frostby, 200, 20);
  ASSERT_FALSE(step.empty());
  const Cells town = Map("Frostby.MAP");
  const int itemStore = CellOf(town, {8, 19, 13}), weaponStore = CellOf(town, {7, 18, 12});
  const int hospital = CellOf(town, {9, 20, 15});
  ASSERT_GE(itemStore, 0);
  ASSERT_GE(weaponStore, 0);
  ASSERT_GE(hospital, 0);
  const std::string style(1, town[itemStore] == 8 ? 'G' : town[itemStore] == 19 ? 'S' : 'D');
  const std::string toKeeper = ToService(style + "IStore.Map", 47);
  const std::string toSmith = ToService(style + "WStore.Map", 47);
  const std::string toDoctor = ToService(style + "Hosp.Map", 51);
  ASSERT_FALSE(toKeeper.empty() || toSmith.empty() || toDoctor.empty());

  std::string keys = step + " text:x snap:question enter snap:town ";
  // The item store: the greeting's key, entry 1 (the herb), the key after the sale, Cancel.
  keys += StreetRoute(town, 54, itemStore) + toKeeper + "snap:greeting enter text:x snap:items " +
          "enter snap:herb enter up enter " + BackOut(toKeeper);
  // The weapon store: the greeting, "Weapons.", entry 2 (a sword, which Elk may use), Elk (slot
  // 2), "Take the weapon.", the key after the sale, Cancel.
  keys += StreetRoute(town, itemStore, weaponStore) + toSmith +
          "enter text:x snap:choice enter text:x snap:weapons down enter snap:buyer right enter " +
          "text:x snap:take enter snap:sold enter up enter " + BackOut(toSmith);
  // The doctor: the greeting, "Make me all better.", the key after the healing.
  keys += StreetRoute(town, weaponStore, hospital) + toDoctor +
          "enter text:x snap:doctor enter snap:healed enter " + BackOut(toDoctor);
  keys += "snap:street " + WayOut(town, hospital) + "snap:world";
  const Outcome run = Play(keys);
  EXPECT_EQ(run.code, 3) << run.err;
  EXPECT_EQ(run.Programs(), (std::vector<std::string>{"Zorv.GAM", "Town.GAM", "Zorv.GAM"}));
  // Back in the world on the town's entrance, as the slot still says.
  EXPECT_EQ(folder.ReadBack("Game1.sav"), "1,2,0,0,0,0\r\n34,32,70,100\r\n");
  EXPECT_EQ(folder.ReadBack("TownName.Dat"), "\"Frostby\"\r\n");
  // 200 gold less the herb (15), the sword (60) and the doctor (10 HP the hero lacked).
  EXPECT_EQ(folder.ReadBack("Guard1.SAV"),
            "30,30,10,10,65,70,9,13,\"Throwing Axe\",\"Leather Armour\",0,1,115,100,3\r\n");
  EXPECT_EQ(folder.ReadBack("Elk1.SAV"),
            "28,28,12,12,60,80,14,11,\"Bronze Sword            \",\"Cloth\",0,1,0,100,4\r\n");
  EXPECT_NE(folder.ReadBack("Item1.SAV").find("\r\n4,0,0,2,"), std::string::npos);
}

TEST_F(TownPlay, EveryTownOpensItsBuildingsAndCanBeLeft) {
  for (const Town& t : towns) {
    SCOPED_TRACE(t.TownName);
    const std::string step = BesideTown(t);
    ASSERT_FALSE(step.empty());
    const Cells town = Map(t.TownName + ".MAP");
    std::string keys = step + " text:x enter snap:" + t.TownName + " ";
    // Into every building the streets reach, and straight out again by the door.
    int at = 54, buildings = 0;
    for (int cell = 0; cell < 60; ++cell) {
      if (!place::FindBuilding(place::kTownForm, town[cell])) continue;
      const std::string way = StreetRoute(town, at, cell);
      if (way.empty()) continue;
      keys += way + "down ";
      at = cell;
      ++buildings;
    }
    EXPECT_GE(buildings, 5);
    keys += WayOut(town, at) + "snap:" + t.TownName + "_left";
    const Outcome run = Play(keys);
    EXPECT_EQ(run.code, 3) << run.err;
    EXPECT_EQ(run.Programs(), (std::vector<std::string>{"Zorv.GAM", "Town.GAM", "Zorv.GAM"}));
    EXPECT_EQ(folder.ReadBack("TownName.Dat"), "\"" + t.TownName + "\"\r\n");
    EXPECT_NE(folder.ReadBack("Game1.sav")
                  .find("\r\n" + std::to_string(t.At.sector) + "," + std::to_string(t.At.cell) +
                        "," + std::to_string(t.At.x) + "," + std::to_string(t.At.y) + "\r\n"),
              std::string::npos);
  }
}

}  // namespace
