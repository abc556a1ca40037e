/*
 * Builds a fresh Town on the machine and runs TownMain with it.
 */
#include "town/program.h"

#include "town/town_main.h"
#include "town/town_state.h"

namespace town {

void Run(platform::Machine& machine) {
  Town t(machine);
  TownMain(t);
}

}  // namespace town
