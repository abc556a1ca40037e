/*
 * Gives each run fresh state, then hands it to CutSceneMain, which never returns.
 */
#include "cutscene/program.h"

#include "cutscene/cut_scene_main.h"
#include "cutscene/cut_scene_state.h"

namespace cutscene {

void Run(platform::Machine& machine) {
  CutScene c(machine);
  CutSceneMain(c);
}

}  // namespace cutscene
