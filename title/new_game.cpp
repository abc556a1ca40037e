// A new game: every file of the slot written from the tables built into the start program. Nothing
// is read; the games differ only in their slot and their leader.
#include <string>

#include "common/save_slot_files.h"
#include "common/start_tables.h"
#include "common/text_record.h"
#include "title/title.h"

namespace title {

namespace {

void WriteFile(Title& t, const std::string& name, const std::string& text) {
  t.machine.Files().Rewrite(name, text);
}

}  // namespace

void SetStartPosition(Title& t) {
  // Only the hero has a start of his own; any other leader keeps what the position holds.
  if (t.ChosenCharacter == 1) t.WorldPosition = {21, 13, 100, 40};
}

void CreateNewGame(Title& t, int16_t n) {
  const std::string slot = std::to_string(n);
  SetStartPosition(t);

  common::RecordWriter slotFile;
  slotFile.Int(t.ChosenCharacter);
  for (int k = 2; k <= 6; ++k) slotFile.Int(0);
  const common::Position& at = t.WorldPosition;
  slotFile.EndLine().Int(at.sector).Int(at.cell).Int(at.x).Int(at.y).EndLine();
  WriteFile(t, "Game" + slot + ".sav", slotFile.Text());

  for (const common::StartingMember& c : common::kStartingMembers) {
    WriteFile(t, common::StartingMemberFileName(c, n),
              common::MemberRecordText(common::StartingRecord(c)));
    WriteFile(t, common::StartingAbilityFileName(c, n), common::StartingAbilitiesText(c));
  }

  WriteFile(t, "Item" + slot + ".SAV", common::StartingItemsText());

  WriteFile(t, "clip.brd", common::RecordWriter().Int(n).EndLine().Text());
  ResetStoryProgress(t, n);
}

void ResetStoryProgress(Title& t, int16_t n) {
  // The story's progress is kept under the hero's name whoever leads.
  common::RecordWriter progress;
  for (int i = 0; i < 8; ++i) progress.Int(0);
  WriteFile(t, "Daithen" + std::to_string(n) + ".SAV", progress.EndLine().Text());
}

}  // namespace title
