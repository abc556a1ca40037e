// The real game executable started as "Zorv.GAM", headless, in a copy of the generated game folder
// with slot 1 prepared beside a manor: the party enters its leader's castle, walks its screens,
// talks, heals and leaves by the gate back into the world. The ways are found on the folder's own
// maps, so the runs follow the data set as it is generated.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/place_tables.h"
#include "common/text_record.h"
#include "home/walk_home.h"
#include "place/buildings.h"
#include "place/interior.h"
#include "tests/support/game_play.h"
#include "tests/support/screen_routes.h"

namespace {

using Outcome = testing_support::HeadlessRun;
using Cells = std::vector<int16_t>;
using place::Direction;

using testing_support::kWays;
using testing_support::Way;

// The walker's direction of one of the four ways: kWays lists them as Direction does.
Direction DirectionOf(const Way& way) {
  return static_cast<Direction>(&way - kWays);
}

// A place of the walk through the castle: a screen and a cell, or out of the castle (screen 9).
struct Spot {
  int screen, cell;
  auto operator<=>(const Spot&) const = default;
};
constexpr Spot kOutside{9, 0};

class HomePlay : public testing_support::GamePlay {
 protected:
  HomePlay() : GamePlay("Manor.DAT", "Zorv.GAM") {}
  void SetUp() override {
    GamePlay::SetUp();
    if (IsSkipped()) return;
    common::RecordReader table(folder.ReadBack("Manor.DAT"));
    for (int r = 0; r < common::kManorRecords; ++r)
      manors.push_back(common::ReadManorRecord(table));
  }

  // Slot 1 on a plain cell beside the manor, led by the given character with a second member
  // when one is given; returns the key that steps onto the manor.
  std::string BesideManor(const common::ManorRecord& manor, int16_t leader, int16_t second = 0) {
    return StandBeside(manor.At.sector, manor.At.cell,
                       std::to_string(leader) + "," + std::to_string(second) + ",0,0,0,0");
  }

  // The keys of the shortest walk through the castle from a spot to a goal: over the cells that
  // can be walked on and open nothing, and across the edges into the neighbouring screens, where
  // the walker arrives whatever the cell holds. The goal itself only has to be reached or bumped.
  std::string CastleRoute(const std::string& stem, Spot from,
                          const std::function<bool(Spot, int16_t code)>& isGoal) {
    std::vector<Cells> screens;
    for (int h = 0; h <= 8; ++h) screens.push_back(Map(stem + std::to_string(h) + ".MAP"));
    std::map<Spot, std::pair<Spot, std::string>> came{{from, {from, ""}}};
    std::deque<Spot> open{from};
    while (!open.empty()) {
      const Spot at = open.front();
      open.pop_front();
      for (const Way& way : kWays) {
        Spot next{};
        int16_t code = 0;
        if (way.onEdge(at.cell)) {
          const home::Crossing c = home::CrossingOf(
              DirectionOf(way), static_cast<int16_t>(at.screen), static_cast<int16_t>(at.cell));
          if (c.screen < 0) continue;
          next = c.screen > 8 ? kOutside : Spot{c.screen, c.cell};
        } else {
          next = {at.screen, at.cell + way.shift};
          code = screens[next.screen][next.cell];
        }
        if (came.count(next)) continue;
        came[next] = {at, way.key};
        if (isGoal(next, code)) {
          std::string keys;
          for (Spot s = next; s != from; s = came[s].first) keys = came[s].second + " " + keys;
          return keys;
        }
        const bool crossable =
            next != kOutside && (code == 0 || (home::WalkableInCastle(code) &&
                                               !place::FindBuilding(place::kHomeForm, code)));
        if (crossable) open.push_back(next);
      }
    }
    return "";
  }
  // Inside a castle building from the door (cell 54) to the cell of a service, bumping into it.
  std::string ToService(const std::string& interior, int16_t service) {
    return testing_support::RouteFromTheDoor(Map(interior), service, [](int16_t code) {
      return place::InteriorCellOf(place::kHomeForm, code) == place::InteriorCell::Walk;
    });
  }

  std::vector<common::ManorRecord> manors;
};

// Where a walk of the castle's keys from a spot ends: a bump leaves the walker where it stood.
Spot WalkEnd(const std::function<Cells(int screen)>& screen, Spot at, const std::string& keys) {
  std::string key;
  for (char ch : keys + " ") {
    if (ch != ' ') {
      key += ch;
      continue;
    }
    if (key.empty()) continue;
    for (const Way& way : kWays) {
      if (key != way.key) continue;
      if (way.onEdge(at.cell)) {
        const home::Crossing c = home::CrossingOf(DirectionOf(way), static_cast<int16_t>(at.screen),
                                                  static_cast<int16_t>(at.cell));
        at = {c.screen, c.cell};
      } else if (home::WalkableInCastle(screen(at.screen)[at.cell + way.shift])) {
        at.cell += way.shift;
      }
    }
    key.clear();
  }
  return at;
}

TEST_F(HomePlay, FromTheWorldIntoTheHerosCastleToTheGuardTheKingAndTheDoctorAndOutByTheGate) {
  const common::ManorRecord& fasdar = manors[0];
  ASSERT_EQ(fasdar.CastleName, "Fasdar");
  ASSERT_EQ(fasdar.OwnerNumber, 1);
  const std::string step = BesideManor(fasdar, 1, 2);
  ASSERT_FALSE(step.empty());
  // The hero comes home hurt, with 200 gold.
  folder.Write("Guard1.SAV",
               "20,30,10,10,65,70,9,13,\"Throwing Axe\",\"Leather Armour\",0,1,200,100,3\r\n");
  const std::string elk = folder.ReadBack("Elk1.SAV");
  const std::string stem = fasdar.ScreenStem;
  const auto screen = [&](int h) { return Map(stem + std::to_string(h) + ".MAP"); };
  const auto bumps = [](int16_t first, int16_t last) {
    return [=](Spot, int16_t code) { return code >= first && code <= last; };
  };

  std::string keys = step + " text:x snap:question enter snap:gate ";
  Spot at{7, 54};
  const std::string toGuard = CastleRoute(stem, at, bumps(63, 63));
  ASSERT_FALSE(toGuard.empty());
  keys += toGuard + "snap:guard enter ";
  at = WalkEnd(screen, at, toGuard);
  const std::string toKing = CastleRoute(stem, at, bumps(58, 58));
  ASSERT_FALSE(toKing.empty());
  keys += toKing + "snap:king enter snap:bedroom ";
  at = WalkEnd(screen, at, toKing);
  int16_t hospitalCode = 0;
  const std::string toHospital = CastleRoute(stem, at, [&](Spot, int16_t code) {
    const auto b = place::FindBuilding(place::kHomeForm, code);
    if (!b || b->kind != place::BuildingKind::Hospital) return false;
    hospitalCode = code;
    return true;
  });
  ASSERT_FALSE(toHospital.empty());
  const std::string interior(place::FindBuilding(place::kHomeForm, hospitalCode)->mapFile);
  const std::string toDoctor = ToService(interior, 51);
  ASSERT_FALSE(toDoctor.empty());
  // The greeting's key, "Make me all better.", the key after the healing.
  keys += toHospital + "snap:hospital " + toDoctor + "snap:greeting enter text:x snap:doctor " +
          "enter snap:healed enter " + testing_support::BackOut(toDoctor) + "snap:courtyard ";
  at = WalkEnd(screen, at, toHospital);
  const std::string out = CastleRoute(stem, at, [](Spot s, int16_t) { return s == kOutside; });
  ASSERT_FALSE(out.empty());
  keys += out + "snap:world";

  const Outcome run = Play(keys);
  EXPECT_EQ(run.code, 3) << run.err;
  EXPECT_EQ(run.Programs(), (std::vector<std::string>{"Zorv.GAM", "Home.GAM", "Zorv.GAM"}));
  EXPECT_EQ(folder.ReadBack("TownName.Dat"), "\"Fasdar\",\"Daithen\"\r\n");
  // Back in the world on the manor, where the slot was saved on entering.
  EXPECT_EQ(folder.ReadBack("Game1.sav"), "1,2,0,0,0,0\r\n21,13,100,40\r\n");
  // The doctor took the 10 HP the hero lacked; Elk was well and cost nothing.
  EXPECT_EQ(folder.ReadBack("Guard1.SAV"),
            "30,30,10,10,65,70,9,13,\"Throwing Axe\",\"Leather Armour\",0,1,190,100,3\r\n");
  EXPECT_EQ(folder.ReadBack("Elk1.SAV"), elk);
}

TEST_F(HomePlay, EveryManorOpensForItsOwnerAndIsLeftByItsGate) {
  ASSERT_EQ(manors.size(), 17u);
  for (const common::ManorRecord& manor : manors) {
    SCOPED_TRACE(manor.CastleName);
    const std::string step = BesideManor(manor, manor.OwnerNumber);
    ASSERT_FALSE(step.empty());
    const std::string out =
        CastleRoute(manor.ScreenStem, {7, 54}, [](Spot s, int16_t) { return s == kOutside; });
    ASSERT_FALSE(out.empty());
    const Outcome run = Play(step + " text:x enter snap:" + manor.CastleName + " " + out +
                             "snap:" + manor.CastleName + "_left");
    EXPECT_EQ(run.code, 3) << run.err;
    EXPECT_EQ(run.Programs(), (std::vector<std::string>{"Zorv.GAM", "Home.GAM", "Zorv.GAM"}));
    EXPECT_EQ(folder.ReadBack("TownName.Dat"),
              "\"" + manor.CastleName + "\",\"" + manor.ScreenStem + "\"\r\n");
  }
}

}  // namespace
