// A small world in a temporary game folder: a few sectors, the tile list and its pictures, the
// characters, a save slot and the four place tables, with a headless machine that plays a key
// script over it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/module.h"
#include "common/party_pictures.h"
#include "platform/machine.h"
#include "tests/support/headless_game_test.h"
#include "tests/support/record_files.h"
#include "world/world_state.h"

namespace world_test {

using testing_support::Cells;
using testing_support::ScreenOf;
// The pixel corner of a cell.
common::Position At(int16_t sector, int16_t cell);

// The colour of the tile picture of a code, all over its 31 x 31 pixels.
constexpr uint8_t TileColour(int16_t code) {
  return static_cast<uint8_t>(100 + code);
}
// The walker's front, right and left pictures show these colours inside their squares.
constexpr uint8_t kFrontColour = 250, kRightColour = 251, kLeftColour = 252;
constexpr uint8_t kPanelColour = 7;  // the panel's tile, "Title.SPR"
constexpr uint8_t kEnemyColour = 70;

// Every step onto a plain tile rolls for a battle. The fixture's enemies fall to one blow, so these
// keys (ATTACK, the enemy, the victory's key) win a battle if one comes; the walker ignores them.
inline const std::string kWinAnyBattle = " enter enter enter ";

struct Dungeon {
  std::string name;
  common::Position entrance;
  common::Position back;
  std::string prefix = "ZOD";
  int16_t level = 3;
  int16_t required = 18;
};

struct Harbour {
  std::string id;
  common::Position at;
  common::Position destination;
  std::string destinationName;
};

struct Manor {
  common::Position at;
  std::string castleName;
  int16_t owner;
  std::string stem;
};

struct Member {
  int16_t character;
  int32_t gold = 100;
};

class WorldTest : public testing_support::HeadlessGameTest<> {
 protected:
  WorldTest();

  // The slot in play: party (leader first) and position; writes "clip.brd", the SlotFile, the
  // MemberFiles and the ItemFile.
  void WriteSlot(const std::vector<Member>& party, common::Position at);
  void WriteSector(int16_t sector, const Cells& cells);
  void WriteStoryValues(std::array<int16_t, 8> sv);
  // Each table is filled up to its count with records far away from every test's places.
  void WriteTowns(const std::vector<std::pair<common::Position, std::string>>& towns);
  void WriteManors(const std::vector<Manor>& manors);
  void WriteHarbours(const std::vector<Harbour>& harbours);
  void WriteDungeons(const std::vector<Dungeon>& dungeons);

  bool Has(std::string_view name) const;

  // A machine playing the key script, and the world program's state on it (in graphics mode).
  world::World& Start(std::string_view keys, double clock = 12 * 3600.0);
  // Runs the named program of the world's table under a fresh machine playing the key script,
  // with "Zorv.GAM" as `program`; the other programs are left out, so a hand-over ends the run
  // there. Returns the exit code; ProgramsStarted() then lists the programs in order.
  int RunAsWorld(void (*program)(platform::Machine&), std::string_view keys);

  // The lines of the dialogue panel whose top is PanelTop.
  bool PanelLine(const world::World& w, int line, std::string_view text, int colour = 150);

 private:
  std::unique_ptr<world::World> world_;
};

// Loads the character table, the slot and the walker's front picture, draws the frame and the
// sector of the position: the screen as the walker finds it.
void PrepareWalk(world::World& w);

// A world routine run as the program started by "Zorv.GAM", on the screen the walker leaves it.
template <void (*Routine)(world::World&)>
void RoutineAtSlotPosition(platform::Machine& machine) {
  world::World w(machine);
  machine.SetGraphicsMode();
  PrepareWalk(w);
  common::PlaceWalker(w, w.WorldPosition);
  Routine(w);
}

}  // namespace world_test
