/*
 * Fills a folder with all the cut-scene program reads, then runs that program on a headless
 * machine. The constructor leaves a state in which the first scene can play at once; a test
 * overwrites the story, the request or the slot with the Write helpers and then calls Run. The
 * folder lasts for the whole test, so a later Run sees what an earlier one wrote unless the test
 * sets it again.
 */
#include "tests/cutscene/cut_scene_fixture.h"

#include "common/cell_grid.h"
#include "common/programs.h"
#include "common/text_record.h"
#include "cutscene/program.h"
#include "cutscene/scenes.h"
#include "tests/common/game_fixture.h"
#include "tests/support/picture_files.h"
#include "tests/support/program_left_out.h"
#include "tests/support/record_files.h"
#include "tests/support/slot_files.h"

namespace cutscene_test {

namespace {

using testing_support::PagesFile;
using testing_support::ScreenMapFile;
using testing_support::ScreenOf;

}  // namespace

// The base class handles the frame first; then one entry is added, so the index in reds is the
// frame's number.
void PaletteRecorder::ShowFrame(platform::MachineState& state) {
  HeadlessBackend::ShowFrame(state);
  reds.push_back(state.display.GetPaletteEntry(1).red);
}

CutSceneTest::CutSceneTest() {
  Write("Init.DAT", fixture::CharacterTableFile());
  fixture::WriteCharacterFigures(folder, kFrontColour, kRightColour, kLeftColour);
  std::string dungeonTiles, worldTiles;
  // Codes 1 to 69 give colours 101 to 169 in the dungeon and 31 to 99 in the world. The ranges do
  // not meet each other or the figures' 250 to 252, so a pixel's colour tells which tile or figure
  // it came from.
  for (int k = 1; k <= 69; ++k) {
    const std::string n = std::to_string(k);
    dungeonTiles += "D" + n + ".SPR\r\n";
    worldTiles += "W" + n + ".SPR\r\n";
    Write("D" + n + ".SPR", testing_support::TilePicture(DungeonTileColour(k)));
    Write("W" + n + ".SPR", testing_support::TilePicture(WorldTileColour(k)));
  }
  Write("TypeD.Grd", dungeonTiles);
  Write("TypeO.Grd", worldTiles);
  Write("Title.SPR", testing_support::TilePicture(7));
  // 256 colours of three components each.
  Write("Game.Pal", std::string(768, static_cast<char>(kPaletteValue)));
  Write("ZOD94.MAP", ScreenMapFile(ScreenOf(kWall, {{54, kFloor}})));
  Write("WORLD004.MAP", ScreenMapFile(ScreenOf(kWorldGround)));
  Write("TownName.Dat", "\"Zodiac Cave\",\"ZOD\",2\r\n");
  for (const cutscene::Scene& scene : cutscene::Scenes())
    Write(std::string(scene.text) + ".TXT", PagesFile(scene.text, scene.pages));
  Write(std::string(cutscene::kClosingText) + ".TXT",
        PagesFile(cutscene::kClosingText, cutscene::kClosingPages));
  for (std::string_view program : {"Zorv.GAM", "Cave.GAM", "CutScene.GAM"}) Write(program, "");
  WriteSlot({1, 2}, 24);
  WriteStoryValues({0, 0, 0, 0, 0, 0, 0, 0});
  WriteRequest("Daithen1", 1);
}

// The file belongs to slot 1, the slot WriteSlot fills.
void CutSceneTest::WriteStoryValues(std::array<int16_t, 8> sv) const {
  common::RecordWriter out;
  for (int16_t value : sv) out.Int(value);
  Write("Daithen1.SAV", out.EndLine().Text());
}

void CutSceneTest::WriteRequest(std::string_view sceneId, int16_t sceneNumber) const {
  common::RecordWriter out;
  Write("CutScene.Dat", out.Str(sceneId).Int(sceneNumber).EndLine().Text());
}

void CutSceneTest::WriteSlot(std::vector<int16_t> party, int16_t cell) const {
  testing_support::WriteSlot(folder, 1, party,
                             {kWorldSector, cell, common::CellX(cell), common::CellY(cell)});
  // Each member also needs a file of their own, named by character and then slot: character 2
  // gives Stem21.SAV.
  for (int16_t character : party)
    Write("Stem" + std::to_string(character) + "1.SAV",
          "40,60,5,10,7,8,9,6,\"Short Sword\",\"Leather\",150,2,100,300,4\r\n");
}

// Each program a scene can hand over to must be listed here. The return value is 0 when the game
// ends by itself and 1 when it stops at a program left out or at an error.
int CutSceneTest::Run(std::string_view keys) {
  platform::Machine& machine = StartMachine(keys);
  const common::Program programs[] = {
      {"CutScene.GAM", "CUTSCENE", &cutscene::Run},
      {"Zorv.GAM", "ZORV", &testing_support::ProgramLeftOut},
      {"Cave.GAM", "CAVE", &testing_support::ProgramLeftOut},
  };
  return common::RunGame(machine, programs, "CutScene.GAM");
}

}  // namespace cutscene_test
