#include "common/character_table.h"

#include <string>

#include "common/pictures.h"
#include "common/save_slot_files.h"
#include "common/text_record.h"

namespace common {

void LoadCharacterTable(Module& m) {
  RecordReader in(m.machine.Files().Read("Init.DAT"));
  // The file holds the table column by column: all 17 names, then all right pictures, and so on.
  auto readColumn = [&](std::string CharacterRecord::*field, size_t width) {
    for (int k = 1; k <= 17; ++k) m.CharacterTable[k].*field = FixedWidth(in.ReadString(), width);
  };
  readColumn(&CharacterRecord::Name, CharacterRecord::kNameWidth);
  readColumn(&CharacterRecord::RightPicture, CharacterRecord::kPictureWidth);
  readColumn(&CharacterRecord::RightMask, CharacterRecord::kPictureWidth);
  readColumn(&CharacterRecord::LeftPicture, CharacterRecord::kPictureWidth);
  readColumn(&CharacterRecord::LeftMask, CharacterRecord::kPictureWidth);
  readColumn(&CharacterRecord::Stem, CharacterRecord::kStemWidth);
}

void LoadMemberName(Module& m, int16_t k, std::string_view enemyName) {
  ReadPartyLine(m);
  // Beyond the six party slots the battle's turn counter stands for the enemy.
  if (k > 6) {
    m.MemberName = enemyName;
    return;
  }
  const int16_t character = m.PartyLine[k];
  // An empty slot leaves the name looked up last; a name keeps its trailing blanks.
  if (character != 0) m.MemberName = m.CharacterTable[character].Name;
}

void CountParty(Module& m) {
  m.PartySize = 0;
  ReadPartyLine(m);
  for (int k = 1; k <= 6; ++k)
    if (m.PartyLine[k] != 0) ++m.PartySize;
}

void LoadEffectSprite(Module& m) {
  LoadPicture(m, m.EffectStem + ".SPR", m.FigurePicture);
  LoadPicture(m, m.EffectStem + ".MSK", m.FigureMask);
}

}  // namespace common
