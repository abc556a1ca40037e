#include "common/character_table.h"
#include "common/programs.h"
#include "common/save_slot_files.h"
#include "world/dialogue.h"
#include "world/entrances.h"
#include "world/place_request.h"
#include "world/place_tables.h"
#include "world/save_all.h"

namespace world {

void EnterManor(World& w) {
  FindManor(w);
  const int16_t answer = AskQuestion(w, "This is the castle of " + w.Manor.CastleName + ".",
                                     "Do you wish to enter?", "Enter.", "Don't enter.");
  if (answer != 0) return;
  // Saved and requested before the owner is known: on the refused paths nothing reads them
  // before the next hand-over writes its own.
  SaveAll(w);
  WriteHomeRequest(w, w.Manor.CastleName, w.Manor.ScreenStem);
  common::LoadMember(w, 1);
  if (w.Manor.OwnerNumber == w.PartyLine[1]) common::StartProgram(w.machine, "Home.GAM");
  for (int16_t k = 2; k <= 6; ++k) {
    if (w.PartyLine[k] != w.Manor.OwnerNumber) continue;
    // The name field keeps its blanks: "This is Elk     's home."
    common::LoadMemberName(w, k);
    ShowMessage(w, "This is " + w.MemberName + "'s home.");
    return;
  }
  ShowMessage(w, "This castle doesn't belong to", "anyone in our party.");
}

void FindHomeManor(common::Module& m) {
  const std::optional<ManorRecord> home = FindOwnedManor(m, m.PartyLine[1]);
  if (!home) return;
  m.WorldPosition = home->At;
  common::SaveGame(m);
  WriteHomeRequest(m, home->CastleName, home->ScreenStem);
}

}  // namespace world
