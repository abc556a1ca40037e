#include "common/character_table.h"
#include "common/dialogue.h"
#include "common/place_request.h"
#include "common/programs.h"
#include "common/save_all.h"
#include "common/save_slot_files.h"
#include "world/entrances.h"
#include "world/place_tables.h"

namespace world {

void EnterManor(World& w) {
  FindManor(w);
  const int16_t answer =
      common::AskQuestion(w, w.WorldPosition.y, "This is the castle of " + w.Manor.CastleName + ".",
                          "Do you wish to enter?", "Enter.", "Don't enter.");
  if (answer != 0) return;
  // Saved and requested before the owner is known: on the refused paths nothing reads them
  // before the next hand-over writes its own.
  common::SaveAll(w);
  common::WriteHomeRequest(w, w.Manor.CastleName, w.Manor.ScreenStem);
  common::LoadMember(w, 1);
  if (w.Manor.OwnerNumber == w.PartyLine[1]) common::StartProgram(w.machine, "Home.GAM");
  for (int16_t k = 2; k <= 6; ++k) {
    if (w.PartyLine[k] != w.Manor.OwnerNumber) continue;
    // The name field keeps its blanks: "This is Elk     's home."
    common::LoadMemberName(w, k);
    common::ShowMessage(w, w.WorldPosition.y, "This is " + w.MemberName + "'s home.");
    return;
  }
  common::ShowMessage(w, w.WorldPosition.y, "This castle doesn't belong to",
                      "anyone in our party.");
}
}  // namespace world
