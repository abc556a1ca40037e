/*
 * Builds the story's game folder and runs the program in it. The constructor writes a complete set
 * of files, which a test may then replace or remove before Run starts a machine on the key script.
 * During the run the recorder copies screens and palette values as the game waits, pauses and
 * shows frames, for the tests to inspect afterwards.
 */
#include "tests/story/story_fixture.h"

#include "common/programs.h"
#include "common/text_record.h"
#include "place/tile_sets.h"
#include "story/program.h"
#include "tests/common/game_fixture.h"
#include "tests/support/picture_files.h"
#include "tests/support/program_left_out.h"
#include "tests/support/record_files.h"
#include "tests/support/slot_files.h"

namespace story_test {

void StoryRecorder::PollKeys(platform::MachineState& state, bool idle) {
  // Copied before the base class handles the poll, so the page is kept as it stood while waiting.
  if (idle) keyScreens.push_back(state.display);
  HeadlessBackend::PollKeys(state, idle);
}

void StoryRecorder::Wait(double seconds, platform::MachineState& state) {
  // The captions' pauses are seconds long; the steps of a walk pause for 50 ms.
  if (seconds >= 1) pauseScreens.push_back(state.display);
  // Short waits are passed on too, as the tests compare the whole list of them.
  HeadlessBackend::Wait(seconds, state);
}

void StoryRecorder::ShowFrame(platform::MachineState& state) {
  HeadlessBackend::ShowFrame(state);
  if (!firstFrame) firstFrame = state.display;
  // One component is enough to follow a fade, since every byte of the palette file is the same.
  reds.push_back(state.display.GetPaletteEntry(1).red);
}

StoryTest::StoryTest() {
  WriteCharacterTable("Daithen");
  for (int k = 1; k <= 17; ++k) {
    const std::string n = std::to_string(k);
    Write("Stem" + n + ".SPR", testing_support::FigurePicture(kFrontColour));
    Write("Stem" + n + ".MSK", testing_support::FigureMask());
    Write("L" + n + ".SPR", testing_support::FigurePicture(kLeftColour));
    Write("L" + n + ".MSK", testing_support::FigureMask());
  }
  Write("Elise.SPR", testing_support::FigurePicture(kEliseColour));
  Write("Elise.MSK", testing_support::FigureMask());
  for (int k = 1; k <= 69; ++k)
    Write(place::TilePicture(place::TileSet::Scene, k),
          testing_support::TilePicture(TileColour(k)));
  Write("Title.SPR", testing_support::TilePicture(7));
  // 256 colours of three components each.
  Write("Game.Pal", std::string(768, static_cast<char>(kPaletteValue)));
  Write("Daithen1.MAP", testing_support::ScreenMapFile(testing_support::ScreenOf(kRoomTile)));
  Write("Daithen7.MAP", testing_support::ScreenMapFile(testing_support::ScreenOf(kGateTile)));
  for (const auto& [stem, pages] :
       {std::pair{"Doctor", 3}, std::pair{"SickKing", 2}, std::pair{"SckKing2", 3},
        std::pair{"Doctor2", 2}, std::pair{"Elise", 9}})
    Write(std::string(stem) + ".TXT", testing_support::PagesFile(stem, pages));
  // An old request makes it visible whether a run has overwritten it.
  Write("TownName.Dat", "\"Frostby\"\r\n");
  Write("Home.gam", "");
  WriteSlot({1, 0, 0, 0, 0, 0});
}

void StoryTest::WriteCharacterTable(std::string_view firstName) const {
  std::string table = fixture::CharacterTableFile();
  // The quotes are part of the match, 7 characters in all, so that Name1 is not found inside a
  // longer name such as Name10.
  table.replace(table.find("\"Name1\""), 7, "\"" + std::string(firstName) + "\"");
  Write("Init.DAT", table);
}

void StoryTest::WriteSlot(std::array<int16_t, 6> party) const {
  testing_support::WriteSlot(folder, 1, {party.begin(), party.end()}, {21, 13, 100, 40});
  // Zeros are empty places. A party of 3 and 1 gets Stem31.SAV and Stem11.SAV; files from an
  // earlier call stay.
  for (int16_t character : party)
    if (character != 0)
      Write("Stem" + std::to_string(character) + "1.SAV",
            "30,30,10,10,65,70,9,13,\"Throwing Axe\",\"Leather Armour\",0,1,200,100,3\r\n");
}

int StoryTest::Run(std::string_view keys) {
  platform::Machine& machine = StartMachine(keys);
  const common::Program programs[] = {
      {"Story.gam", "STORY", &story::Run},
      {"Home.GAM", "HOME", &testing_support::ProgramLeftOut},
  };
  // An opening played to its end returns 1, because the castle program is only a stub; 0 means the
  // story ended by itself.
  return common::RunGame(machine, programs, "Story.gam");
}

}  // namespace story_test
