#include <string>

#include "common/character_table.h"
#include "common/dialogue.h"
#include "common/pictures.h"
#include "common/save_slot_files.h"
#include "world/entrances.h"
#include "world/place_tables.h"

namespace world {

void NotEnoughGold(World& w) {
  common::ShowMessage(w, w.WorldPosition.y, "You don't have enough gold!");
}

void EnterHarbour(World& w) {
  FindHarbour(w);
  common::CountParty(w);
  const int32_t fare = 25 * static_cast<int32_t>(w.PartySize);
  // The decimal text of a number that is not negative begins with a blank: "It costs 75 Gold."
  const int16_t answer = common::AskQuestion(
      w, w.WorldPosition.y, "This harbour goes to " + w.Harbour.DestinationName + ".",
      "It costs " + std::to_string(fare) + " Gold. Do you wish to go?", "Go.", "Don't go.");
  if (answer != 0) return;
  // A destination outside the world has no sector to sail to: no voyage, and no fare taken.
  if (!InWorld(w.Harbour.Destination)) return;
  common::LoadMember(w, 1);
  if (fare > w.LoadedMember.Gold) {
    NotEnoughGold(w);
    return;
  }
  w.LoadedMember.Gold -= fare;
  const common::Position at = w.Harbour.At;
  common::LoadPicture(w, "Harbour" + w.Harbour.HarbourId + ".Spr", w.FigurePicture);
  common::DrawPicture(w, at.x, at.y, w.FigurePicture, platform::BlockOp::Copy);
  common::LoadPicture(w, "Boat.Spr", w.FigurePicture);
  common::LoadPicture(w, "Boat.Msk", w.FigureMask);
  common::DrawPicture(w, at.x, at.y, w.FigureMask, platform::BlockOp::And);
  common::DrawPicture(w, at.x, at.y, w.FigurePicture, platform::BlockOp::Or);
  w.machine.WaitKey();
  // The fare reaches the disk before the voyage: the leader is saved (the SlotFile first, still
  // at the harbour, then the MemberFile with the fare paid), and only then does the SlotFile
  // take the destination. A stop between two of these rewrites leaves the party on this side,
  // never over the sea with its gold unpaid. The files end as one save after the move would
  // leave them; the item and other member files are not written.
  common::SaveMember(w, 1);
  w.WorldPosition = w.Harbour.Destination;
  common::SaveGame(w);
}

}  // namespace world
