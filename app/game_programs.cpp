/*
 * Holds the constant table that ties each program's names to its entry routine and hands it out as
 * a read-only view; main checks the name it was started under against the file names here, then
 * passes the same table to common::RunGame.
 */
#include "app/game_programs.h"

#include <array>

#include "cutscene/program.h"
#include "dungeon/program.h"
#include "home/program.h"
#include "mapview/program.h"
#include "story/program.h"
#include "title/program.h"
#include "town/program.h"
#include "world/program.h"

namespace app {

namespace {

// Each program's folder gives its entry routine `<folder>::Run` in `<folder>/program.h`.
const std::array kPrograms = {
    common::Program{"GAME", "GAME", &title::Run},
    common::Program{"Zorv.GAM", "ZORV", &world::Run},
    common::Program{"Town.GAM", "TOWN", &town::Run},
    common::Program{"Home.GAM", "HOME", &home::Run},
    common::Program{"Cave.GAM", "CAVE", &dungeon::Run},
    common::Program{"Map.GAM", "MAP", &mapview::Run},
    common::Program{"Story.gam", "STORY", &story::Run},
    common::Program{"CutScene.GAM", "CUTSCENE", &cutscene::Run},
};

}  // namespace

// The array has static storage, so the span stays valid after the call.
std::span<const common::Program> GamePrograms() {
  return kPrograms;
}

}  // namespace app
