/*
 * Lays out the castle's files in the game folder and starts the castle on them in three ways: the
 * whole main code, the walk alone from a chosen cell, or the program under the game's hand-over.
 * Each start drops the old state and takes a machine with its own key script, while the files stay
 * as the test last wrote them.
 */
#include "tests/home/home_fixture.h"

#include "common/character_table.h"
#include "common/programs.h"
#include "common/standard_frame.h"
#include "common/text_record.h"
#include "common/walker.h"
#include "home/home_main.h"
#include "home/program.h"
#include "home/walk_home.h"
#include "place/place_screen.h"
#include "place/tile_sets.h"

namespace home_test {

uint8_t CastleTileColour(int16_t code) {
  // A code counts as the castle's own when the two tile sets give it different pictures. Its
  // colour then follows from the code: 63 gives 180 + 63 - 52 = 191.
  const bool own = place::TilePicture(place::TileSet::Home, code) !=
                   place::TilePicture(place::TileSet::Town, code);
  return own ? static_cast<uint8_t>(180 + code - 52) : place_test::TileColour(code);
}

HomeTest::HomeTest() {
  Write("TownName.Dat", "\"Fasdar\",\"Test\"\r\n");
  for (int16_t screen = 0; screen <= 8; ++screen) WriteScreen(screen, ScreenOf(1));
  Write("Home.GAM", "");
  Write("Zorv.gam", "");
}

void HomeTest::WriteScreen(int16_t screen, const Cells& cells) const {
  WriteMap("Test" + std::to_string(screen) + ".MAP", cells);
}

void HomeTest::WriteSpeech(std::string_view file, std::string_view first) const {
  common::RecordWriter out;
  for (int k = 1; k <= 8; ++k)
    out.Str(first)
        .Str(std::string(file) + " " + std::to_string(k))
        .Str("")
        .Str("")
        .Str("")
        .EndLine();
  Write(file, out.Text());
}

home::Home& HomeTest::RunUntilKeysEnd(std::string_view keys) {
  home_.reset();
  home_ = std::make_unique<home::Home>(StartMachine(keys));
  Runs([this] { home::HomeMain(*home_); });
  return *home_;
}

bool HomeTest::WalkFrom(int16_t screen, int16_t cell, std::string_view keys) {
  home_.reset();
  home_ = std::make_unique<home::Home>(StartMachine(keys));
  home::Home& h = *home_;
  home::HomeSetup(h);
  common::LoadFrontWalker(h);
  common::DrawStandardFrame(h);
  // Set after HomeSetup, whose own start place it replaces, and before SetHomeScreen, which has to
  // know the screen before CurrentMapFile is loaded.
  h.HomeScreen = screen;
  h.Walker.cell = cell;
  home::SetHomeScreen(h);
  place::LoadPlaceScreen(h, h.CurrentMapFile);
  return Runs([&] { home::WalkHome(h); });
}

int HomeTest::RunAsHomeProgram(std::string_view keys) {
  // This run keeps no state, so Castle() must not be called after it until another start has
  // filled home_.
  home_.reset();
  const common::Program programs[] = {
      {"Home.GAM", "HOME", &home::Run},
      {"Zorv.GAM", "ZORV", +[](platform::Machine&) {}},
  };
  return common::RunGame(StartMachine(keys), programs, "Home.GAM");
}

}  // namespace home_test
