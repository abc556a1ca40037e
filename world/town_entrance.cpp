#include "common/programs.h"
#include "world/dialogue.h"
#include "world/entrances.h"
#include "world/place_request.h"
#include "world/place_tables.h"
#include "world/save_all.h"

namespace world {

void EnterTown(World& w) {
  FindTown(w);
  const int16_t answer = AskQuestion(w, "This is the town of " + w.Town.TownName + ".",
                                     "Do you wish to enter?", "Enter.", "Don't enter.");
  if (answer != 0) return;
  SaveAll(w);
  WriteTownRequest(w, w.Town.TownName);
  common::StartProgram(w.machine, "Town.GAM");
}

}  // namespace world
