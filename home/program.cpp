/*
 * Runs one castle visit on state that lives only for that call.
 */
#include "home/program.h"

#include "home/home_main.h"
#include "home/home_state.h"

namespace home {

void Run(platform::Machine& machine) {
  Home h(machine);
  HomeMain(h);
}

}  // namespace home
