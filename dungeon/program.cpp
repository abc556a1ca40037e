/*
 * Gives each run a new Dungeon, which CaveMain sets up and walks.
 */
#include "dungeon/program.h"

#include "dungeon/cave_main.h"
#include "dungeon/dungeon_state.h"

namespace dungeon {

void Run(platform::Machine& machine) {
  Dungeon d(machine);
  CaveMain(d);
}

}  // namespace dungeon
