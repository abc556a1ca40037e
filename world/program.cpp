/*
 * Builds a fresh World on the machine and runs WorldMain with it.
 */
#include "world/program.h"

#include "world/world_main.h"
#include "world/world_state.h"

namespace world {

void Run(platform::Machine& machine) {
  World w(machine);
  WorldMain(w);
}

}  // namespace world
