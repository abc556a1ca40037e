// The real game executable started as "Zorv.GAM", headless, in a copy of the generated game folder
// with slot 1 prepared as a new game led by the hero leaves it. The walker is led by routes found
// on the folder's own sector maps, so the runs follow the data set as it is generated.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/text_record.h"
#include "tests/support/headless_run.h"
#include "tests/support/temp_game_folder.h"
#include "world/walk_world.h"

namespace world_play {

namespace fs = std::filesystem;
using world::TileClass;

struct Place {
  int sector, cell;
  auto operator<=>(const Place&) const = default;
};

using Outcome = testing_support::HeadlessRun;

class WorldPlay : public testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(ZORV_GAME_FOLDER) / "WORLD000.MAP"))
      GTEST_SKIP() << "the data set has not been generated into " << ZORV_GAME_FOLDER;
    folder.CopyFrom(ZORV_GAME_FOLDER);
    WriteNewGameSlot();
  }

  // What the start program writes for a new game in slot 1 led by the hero, as far as the world
  // program reads it: the slot at the start position, the hero's record, the items, the story.
  void WriteNewGameSlot() {
    folder.Write("clip.brd", "1\r\n");
    folder.Write("Game1.sav", "1,0,0,0,0,0\r\n21,13,100,40\r\n");
    folder.Write("Guard1.SAV",
                 "30,30,10,10,65,70,9,13,\"Throwing Axe\",\"Leather Armour\",0,1,200,100,3\r\n");
    folder.Write(
        "Item1.SAV",
        "\"Herb\",\"Hlg W\",\"Hlg S\",\"Elixr\",\"Rcv F\",\"Rcv R\",\"Rev M\",\"Shd M\","
        "\"Bst M\",\"Fre S\",\"Eth S\",\"Wnd S\",\"Ltn S\"\r\n3,0,0,2,0,0,0,0,0,0,0,0,0\r\n");
    folder.Write("Daithen1.SAV", "0,0,0,0,0,0,0,0\r\n");
  }

  std::vector<int16_t> Sector(int sector) {
    auto found = sectors.find(sector);
    if (found != sectors.end()) return found->second;
    char name[32];
    std::snprintf(name, sizeof name, "WORLD%03d.MAP", sector - 1);
    common::RecordReader in(folder.ReadBack(name));
    std::vector<int16_t> cells(60);
    for (int16_t& code : cells) code = in.ReadInt16();
    return sectors[sector] = cells;
  }

  // The keys that walk from one place to an entrance: the shortest way over plain tiles (an
  // arrival from another sector is never on anything else). Each step onto a plain tile is
  // followed by the keys that win a battle met there (ATTACK, the enemy, the victory's key),
  // which the walker ignores when none comes.
  std::string Route(Place from, Place goal) {
    std::map<Place, std::pair<Place, std::string>> came;
    std::deque<Place> open{from};
    came[from] = {from, ""};
    while (!open.empty() && !came.count(goal)) {
      const Place at = open.front();
      open.pop_front();
      struct Way {
        const char* key;
        bool edge;
        int shift, edgeCell, sectorShift;
      };
      const Way ways[] = {{"up", at.cell <= 9, -10, at.cell + 50, -14},
                          {"right", at.cell % 10 == 9, 1, at.cell - 9, 1},
                          {"down", at.cell >= 50, 10, at.cell - 50, 14},
                          {"left", at.cell % 10 == 0, -1, at.cell + 9, -1}};
      for (const Way& way : ways) {
        Place next = way.edge ? Place{at.sector + way.sectorShift, way.edgeCell}
                              : Place{at.sector, at.cell + way.shift};
        if (next.sector < 1 || next.sector > 238 || came.count(next)) continue;
        const TileClass kind = world::ClassOfTile(Sector(next.sector)[next.cell]);
        if (kind == TileClass::Blocked) continue;
        if (kind != TileClass::Plain && (way.edge || !(next == goal))) continue;
        const bool rolls = !way.edge && kind == TileClass::Plain;
        came[next] = {at, std::string(way.key) + (rolls ? " enter enter enter" : "")};
        open.push_back(next);
      }
    }
    if (!came.count(goal)) return "";
    std::string keys;
    for (Place at = goal; !(at == from); at = came[at].first) keys = came[at].second + " " + keys;
    return keys;
  }

  // Runs the game folder's "Zorv.GAM" headless with the key script; snapshots go to the test's
  // own folder of the build, for people to look at.
  Outcome Play(const std::string& script) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const fs::path snapshots = fs::path(ZORV_PLAY_OUTPUT) / test->name();
    fs::create_directories(snapshots);
    return testing_support::RunHeadless(folder.Path(), "Zorv.GAM", script, snapshots);
  }

  std::string SlotLine(int line) {
    const std::string slot = folder.ReadBack("Game1.sav");
    const size_t second = slot.find("\r\n") + 2;
    return line == 1 ? slot.substr(0, second) : slot.substr(second);
  }

  testing_support::TempGameFolder folder;
  std::map<int, std::vector<int16_t>> sectors;
  const Place start{21, 13};  // the hero's castle, where a new game begins
};

}  // namespace world_play
