// A small game folder for the story program: the characters and their front and left-facing
// figures, the second figure, a square of its own colour for every code of the SceneTileSet, the
// two castle screens (each of one tile), every scene text, a save slot and an old PlaceRequest.
// The program runs on a headless machine as it does in the game, with the castle program left
// unbuilt, so the hand-over ends the run there.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/headless_game_test.h"
#include "tests/support/key_scripts.h"

namespace story_test {

// The colour of the square of SceneTileSet code k.
constexpr uint8_t TileColour(int code) {
  return static_cast<uint8_t>(100 + code);
}
// The codes all over the king's room and all over the castle's gate.
constexpr int16_t kRoomTile = 10, kGateTile = 22;
// Inside their squares: the leader's front and left-facing figures, and Elise.
constexpr uint8_t kFrontColour = 250, kLeftColour = 252, kEliseColour = 253;
constexpr uint8_t kPaletteValue = 0x20;  // every component of "Game.Pal"
// The keys the opening waits for: one a page of its five scene texts.
constexpr int kOpeningPages = 3 + 2 + 3 + 2 + 9;

// What the player was shown: the screen whenever the game waited for a key and whenever it
// paused, and the palette of every frame.
class StoryRecorder : public platform::HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  void PollKeys(platform::MachineState& state, bool idle) override;
  void Wait(double seconds, platform::MachineState& state) override;
  void ShowFrame(platform::MachineState& state) override;

  std::vector<platform::Display> keyScreens, pauseScreens;
  std::optional<platform::Display> firstFrame;  // the screen as the first frame showed it
  std::vector<int> reds;                        // colour 1's red component, frame by frame
};

class StoryTest : public testing_support::HeadlessGameTest<StoryRecorder> {
 protected:
  StoryTest();

  // "Init.DAT" with the fixture's characters, character 1 named as given.
  void WriteCharacterTable(std::string_view firstName) const;
  // Slot 1 in play with this PartyLine, at the start position of a new game.
  void WriteSlot(std::array<int16_t, 6> party) const;

  // Runs "Story.gam" with the key script; returns the exit code of the run.
  int Run(std::string_view keys);
  std::vector<std::string> Programs() const { return Backend().ProgramsStarted(); }
  std::string TextScreen() { return Machine().Text().Contents(); }
};

using testing_support::Enters;

}  // namespace story_test
