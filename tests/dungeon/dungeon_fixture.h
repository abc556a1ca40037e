// A small dungeon in a temporary game folder: the characters and their pictures, the dungeon tile
// list with a square of its own colour for every code, the PlaceRequest of a dungeon whose screens
// each test writes, a save slot, the story file and every scene text of the dungeons. The program
// and its routines run on a headless machine playing a key script; the programs it hands over to
// are left unbuilt, so a hand-over ends the run there.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/module.h"
#include "dungeon/cave_main.h"
#include "dungeon/dungeon_screen.h"
#include "dungeon/dungeon_state.h"
#include "dungeon/walk_dungeon.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "tests/support/headless_game_test.h"
#include "tests/support/record_files.h"

namespace dungeon_test {

using testing_support::Cells;
using testing_support::ScreenOf;
using Programs = std::vector<std::string>;

// The walker standing on a cell, at the cell's corner.
common::Position OnCell(int16_t cell);

// The colour of the square of TileCode k.
constexpr uint8_t TileColour(int code) {
  return static_cast<uint8_t>(100 + code);
}
constexpr int16_t kFloor = 1, kWall = 13;
// Inside their squares: a character's front, right-facing and left-facing figures.
constexpr uint8_t kFrontColour = 250, kRightColour = 251, kLeftColour = 252;
constexpr uint8_t kPanelColour = 7;      // the panel's tile, "Title.SPR"
constexpr uint8_t kPaletteValue = 0x20;  // every component of "Game.Pal"
constexpr uint8_t kEnemyColour = 70;

// Every step onto floor rolls for a battle. The fixture's enemies fall to one blow, so these keys
// (ATTACK, the enemy, the victory's key) win a battle if one comes; the walker ignores them.
inline const std::string kWinAnyBattle = " enter enter enter ";

// The fixture's dungeon, as the PlaceRequest names it.
inline constexpr std::string_view kDungeonName = "Test Cave", kPrefix = "TC";
inline constexpr int16_t kLevel = 3;

// The headless backend, also keeping the brightest palette component of every frame shown.
class FadeRecorder : public platform::HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  void ShowFrame(platform::MachineState& state) override;
  std::vector<int> brightest;
};

// What became of a routine run on the fixture's state.
enum class Outcome { Returned, WaitsForKey, HandedOver };

class DungeonTest : public testing_support::HeadlessGameTest<FadeRecorder> {
 protected:
  DungeonTest();

  // The slot in play: the party (leader first) and the leader's Gold; writes "clip.brd", the
  // SlotFile at the dungeon's return position, the MemberFiles and the ItemFile.
  void WriteSlot(std::vector<int16_t> party, int32_t leaderGold = 100) const;
  void WriteScreen(int16_t screen, const Cells& cells) const;
  void WriteStoryValues(std::array<int16_t, 8> sv) const;
  // A scene text of its pages and the extra items (see PagesFile).
  void WriteText(std::string_view stem, int pages, int extraItems = 0) const {
    Write(std::string(stem) + ".TXT", testing_support::PagesFile(stem, pages, extraItems));
  }

  // A machine playing the key script, and the dungeon program's state on it (in graphics mode).
  dungeon::Dungeon& Start(std::string_view keys);
  // Start, then the screen drawn with the walker's place set, as the walker finds it.
  dungeon::Dungeon& WalkerOn(int16_t screen, int16_t cell, std::string_view keys);
  // WalkDungeon until it returns, waits for a key past the script's end, or hands over.
  static Outcome Walks(dungeon::Dungeon& d);
  // Any routine of the program, likewise.
  template <typename Routine>
  static Outcome Runs(Routine&& routine);

  // Runs the program given as "Cave.GAM" under a fresh machine playing the key script; returns
  // the exit code. Programs() lists the programs started, in order.
  int RunAsCave(void (*program)(platform::Machine&), std::string_view keys);
  int RunCave(std::string_view keys);
  Programs ProgramsStarted() const { return Backend().ProgramsStarted(); }

  // Line k (0..4) of the dialogue panel whose top is PanelTop.
  bool PanelLine(const dungeon::Dungeon& d, int line, std::string_view text,
                 int colour = 150) const;

 private:
  std::unique_ptr<dungeon::Dungeon> dungeon_;
};

template <typename Routine>
Outcome DungeonTest::Runs(Routine&& routine) {
  try {
    routine();
    return Outcome::Returned;
  } catch (const platform::RunEnded&) {
    return Outcome::WaitsForKey;
  } catch (const platform::RuntimeError&) {
    throw;
  } catch (...) {
    // The hand-over's own signal, which only the program's top level knows.
    return Outcome::HandedOver;
  }
}

// Loads what start-up loads (request, characters, slot, palette, walker) and draws the frame and
// the screen with the walker's place set.
void PrepareWalk(dungeon::Dungeon& d, int16_t screen, int16_t cell);

// The program entered on a screen and cell of its own choosing, then running as the real one.
template <int16_t Screen, int16_t Cell>
void CaveFrom(platform::Machine& machine) {
  dungeon::Dungeon d(machine);
  machine.SetGraphicsMode();
  PrepareWalk(d, Screen, Cell);
  do {
    dungeon::SetDungeonScreen(d);
    dungeon::LoadDungeonScreen(d);
    dungeon::WalkDungeon(d);
  } while (d.WalkLoop == 1);
}

}  // namespace dungeon_test
