// The start program's form of the character table, and the sheets of the six characters the
// player can choose: a StatSheet of several pages and a SkillSheet each.
#include <string>

#include "common/character_table.h"
#include "common/start_tables.h"
#include "common/text.h"
#include "common/text_record.h"
#include "title/title.h"

namespace title {

namespace {

std::string ShownName(Title& t) {
  return common::Trimmed(t.CharacterTable[t.ShownCharacter].Name);
}

}  // namespace

void LoadCharacterTable(Title& t) {
  common::LoadCharacterTable(t);
  for (int k = 1; k <= 6; ++k) t.CharacterTable[k].PageCount = common::kStatSheetPageCounts[k - 1];
}

void ReadStatSheet(Title& t, int16_t p) {
  common::RecordReader in(t.machine.Files().Read(ShownName(t) + std::to_string(p) + ".STS"));
  for (int i = 1; i <= 18; ++i) t.StatLines[i] = in.ReadString();
}

void ReadSkillSheet(Title& t) {
  common::RecordReader in(t.machine.Files().Read(ShownName(t) + "S.STS"));
  for (int i = 1; i <= 14; ++i) t.SkillLines[i] = in.ReadString();
}

void DrawStatSheet(Title& t) {
  // The first two lines stand beside the portrait, the others below it.
  common::DrawText(t, t.StatLines[1], 44, 15, common::kMessageText);
  common::DrawText(t, t.StatLines[2], 44, 24, common::kMessageText);
  for (int i = 3; i <= 18; ++i)
    common::DrawText(t, t.StatLines[i], 14, static_cast<int16_t>(15 + 9 * i), common::kMessageText);
}

void DrawSkillSheet(Title& t) {
  for (int i = 1; i <= 14; ++i)
    common::DrawText(t, t.SkillLines[i], 163, static_cast<int16_t>(6 + 9 * i),
                     common::kMessageText);
}

}  // namespace title
