// A screen map and its tile list on any bytes: the input holds the list, the map and one tile
// picture, apart by zero bytes, and the screen is drawn as the world draws a sector. A code
// outside the list, a name that is no file or a broken map ends in a run-time error of the game.
#include "common/module.h"
#include "common/screen_maps.h"
#include "fuzz/fuzz_support.h"
#include "platform/machine.h"
#include "platform/runtime_error.h"
#include "tests/support/temp_game_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Choices choices(data, size);
  testing_support::TempGameFolder folder;
  folder.Write("TypeO.Grd", choices.Part('\0'));
  folder.Write("WORLD000.MAP", choices.Part('\0'));
  folder.Write("Tile.SPR", choices.Rest());
  fuzz::NoBackend backend;
  platform::Machine machine(backend, folder.Path());
  common::Module m(machine, "FUZZ");
  try {
    common::LoadScreen(m, "World000.map");
  } catch (const platform::RuntimeError&) {
    // The game's own stop: what a bad file must give.
  }
  return 0;
}
