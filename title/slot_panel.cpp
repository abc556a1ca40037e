// The panel the three save-slot screens share: the tiled background, the frame and a summary of
// each slot (the leader's figure, name, HP, AP, level and experience).
#include <string>

#include "common/pictures.h"
#include "common/save_slot_files.h"
#include "common/text.h"
#include "common/text_record.h"
#include "title/title.h"

namespace title {

namespace {

using platform::BlockOp;

void Summary(Title& t, std::string_view text, int x, int y) {
  common::DrawText(t, text, static_cast<int16_t>(x), static_cast<int16_t>(y), common::kMessageText);
}

common::MemberRecord ReadMemberRecord(Title& t, std::string_view file) {
  common::RecordReader in(t.machine.Files().Read(file));
  return common::ReadMemberRecord(in);
}

}  // namespace

std::string SlotFileOf(int16_t n) {
  return "Game" + std::to_string(n) + ".sav";
}

int16_t SlotLeader(Title& t, int16_t n) {
  const int16_t k = common::RecordReader(t.machine.Files().Read(SlotFileOf(n))).ReadInt16();
  // A number that names no character stops the program with a clear error rather than reading
  // a record that does not exist.
  return common::CheckedCharacterNumber(k);
}

void TileSlotBackground(Title& t) {
  for (int y = 40; y <= 100; y += 30)
    for (int x = 85; x <= 235; x += 30) common::DrawPicture(t, x, y, t.TitleTile, BlockOp::Copy);
}

void DrawSlotPanel(Title& t) {
  platform::Display& screen = t.machine.Screen();
  screen.Box(85, 40, 265, 130, 155);
  // Two-pixel separators between the slot rows.
  for (int y : {69, 70, 100, 99}) screen.Line(85, y, 265, y, 155);
}

void DrawSlotSummary(Title& t, int16_t n) {
  const int y0 = 43 + 30 * (n - 1);
  const int16_t k = SlotLeader(t, n);
  if (k == 0) {
    Summary(t, "--------EMPTY--------", 91, y0 + 10);
    return;
  }
  const common::CharacterRecord& leader = t.CharacterTable[k];
  common::LoadPicture(t, common::Trimmed(leader.RightPicture), t.FigurePicture);
  common::LoadPicture(t, common::Trimmed(leader.RightMask), t.FigureMask);
  common::DrawPicture(t, 86, y0 - 3, t.FigureMask, BlockOp::And);
  common::DrawPicture(t, 86, y0 - 3, t.FigurePicture, BlockOp::Or);
  const common::MemberRecord r =
      ReadMemberRecord(t, common::Trimmed(leader.Stem) + std::to_string(n) + ".Sav");
  Summary(t, leader.Name, 125, y0);
  Summary(t, "HP:" + std::to_string(r.HP), 125, y0 + 9);
  Summary(t, "AP:" + std::to_string(r.AP), 125, y0 + 18);
  Summary(t, "LV:" + std::to_string(r.Level), 185, y0 + 9);
  Summary(t, "EXP:" + std::to_string(r.Exp), 185, y0 + 18);
}

}  // namespace title
