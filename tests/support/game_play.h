// The play tests' fixture: each test in a copy of the generated game folder of its own, where the
// real game executable runs headless. The build (zorv_play_test) defines ZORV_GAME_FOLDER, the
// game folder it generates, and ZORV_PLAY_OUTPUT, where the snapshots go for people to look at.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/cell_grid.h"
#include "common/text_record.h"
#include "tests/support/headless_run.h"
#include "tests/support/screen_routes.h"
#include "tests/support/temp_game_folder.h"
#include "world/walk_world.h"

namespace testing_support {

class GamePlay : public ::testing::Test {
 protected:
  // needs: a file of the data set the test reads, without which it is skipped; program: the
  // program file that Play starts.
  GamePlay(std::string needs, std::string program)
      : needs_(std::move(needs)), program_(std::move(program)) {}

  void SetUp() override {
    if (!std::filesystem::exists(std::filesystem::path(ZORV_GAME_FOLDER) / needs_))
      GTEST_SKIP() << "the data set has not been generated into " << ZORV_GAME_FOLDER;
    folder.CopyFrom(ZORV_GAME_FOLDER);
  }

  // Runs the fixture's program, or another program file of the folder, headless with the key
  // script; its snapshots go to the test's own folder.
  HeadlessRun Play(const std::string& script) const { return PlayAs(program_, script); }
  HeadlessRun PlayAs(const std::string& program, const std::string& script) const {
    std::filesystem::create_directories(SnapshotFolder());
    return RunHeadless(folder.Path(), program, script, SnapshotFolder());
  }
  static std::filesystem::path SnapshotFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::path(ZORV_PLAY_OUTPUT) / test->name();
  }

  // What the start program writes for a new game in slot 1 led by the hero, as far as the other
  // programs read it: the slot at the gate of the hero's castle, the hero's record, the items and
  // the story.
  void WriteNewGameSlot() const {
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

  // Slot 1 on a plain cell of the world beside the cell of the sector, with the party line given
  // ("1,2,0,0,0,0"); returns the key that steps from there onto the cell, "" when no plain cell
  // lies beside it.
  std::string StandBeside(int sector, int cell, const std::string& partyLine) const {
    const std::vector<int16_t> cells = SectorMap(sector);
    for (const Way& way : kWays) {
      // Coming from the other side of this way's step.
      const int from = cell - way.shift;
      if (from < 0 || from >= 60 || way.onEdge(from)) continue;
      if (world::ClassOfTile(cells[from]) != world::TileClass::Plain) continue;
      folder.Write("clip.brd", "1\r\n");
      folder.Write("Game1.sav", partyLine + "\r\n" + std::to_string(sector) + "," +
                                    std::to_string(from) + "," +
                                    std::to_string(common::CellX(from)) + "," +
                                    std::to_string(common::CellY(from)) + "\r\n");
      return way.key;
    }
    return "";
  }

  // The 60 codes of a screen map of the folder, and the map of a world sector.
  std::vector<int16_t> Map(const std::string& name) const {
    common::RecordReader in(folder.ReadBack(name));
    std::vector<int16_t> cells(60);
    for (int16_t& code : cells) code = in.ReadInt16();
    return cells;
  }
  std::vector<int16_t> SectorMap(int sector) const {
    char name[32];
    std::snprintf(name, sizeof name, "WORLD%03d.MAP", sector - 1);
    return Map(name);
  }

  TempGameFolder folder;

 private:
  std::string needs_, program_;
};

}  // namespace testing_support
