// A small game folder for the cut-scene program: the characters and their pictures, both tile
// lists with a square of its own colour for every code, a dungeon's entrance screen and a world
// sector, a save slot, the story file, the PlaceRequest, the request and every scene's pages.
// The program runs on a headless machine as it would in the game, with the programs it hands over
// to left unbuilt, so a hand-over ends the run there.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/module.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/headless_game_test.h"
#include "tests/support/key_scripts.h"

namespace cutscene_test {

// The colour of the square of dungeon TileCode k, and of world TileCode k.
constexpr uint8_t DungeonTileColour(int code) {
  return static_cast<uint8_t>(100 + code);
}
constexpr uint8_t WorldTileColour(int code) {
  return static_cast<uint8_t>(30 + code);
}
// The floor of the fixture's dungeon, on cell 54 of its entrance screen; its walls elsewhere.
constexpr int16_t kFloor = 2, kWall = 13;
constexpr int16_t kWorldSector = 5, kWorldGround = 1;
// Inside their squares: a character's front, right-facing and left-facing figures.
constexpr uint8_t kFrontColour = 250, kRightColour = 251, kLeftColour = 252;
constexpr uint8_t kPaletteValue = 0x20;  // every component of "Game.Pal"

// The palette of every frame shown, as the player saw it.
class PaletteRecorder : public platform::HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  void ShowFrame(platform::MachineState& state) override;
  // Colour 1's red component, frame by frame.
  std::vector<int> reds;
};

class CutSceneTest : public testing_support::HeadlessGameTest<PaletteRecorder> {
 protected:
  CutSceneTest();

  void WriteStoryValues(std::array<int16_t, 8> sv) const;
  void WriteRequest(std::string_view sceneId, int16_t sceneNumber) const;
  // The slot in play: the PartyLine and the WorldPosition's cell on the fixture's sector.
  void WriteSlot(std::vector<int16_t> party, int16_t cell) const;

  // Runs "CutScene.GAM" with the key script; returns the exit code of the run.
  int Run(std::string_view keys);
  // The programs started, the cut-scene program first.
  std::vector<std::string> Programs() const { return Backend().ProgramsStarted(); }
  std::string TextScreen() { return Machine().Text().Contents(); }
};

using testing_support::Enters;

}  // namespace cutscene_test
