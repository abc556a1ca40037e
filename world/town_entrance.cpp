/*
 * Asks whether to enter the town found at the walker's position and, on answer 0, hands over to
 * the town program.
 */
#include "common/dialogue.h"
#include "common/place_request.h"
#include "common/programs.h"
#include "common/save_all.h"
#include "world/entrances.h"
#include "world/place_tables.h"

namespace world {

void EnterTown(World& w) {
  FindTown(w);
  const int16_t answer =
      common::AskQuestion(w, w.WorldPosition.y, "This is the town of " + w.Town.TownName + ".",
                          "Do you wish to enter?", "Enter.", "Don't enter.");
  if (answer != 0) return;
  // The save and the request come before StartProgram because the town program reads both as it
  // starts.
  common::SaveAll(w);
  common::WriteTownRequest(w, w.Town.TownName);
  common::StartProgram(w.machine, "Town.GAM");
}

}  // namespace world
