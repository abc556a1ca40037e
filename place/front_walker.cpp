/*
 * Stores the leader's number in PartyLine[1], then follows it to the stem that names both the
 * picture and its mask.
 */
#include "place/front_walker.h"

#include <string>

#include "common/pictures.h"
#include "common/save_slot_files.h"
#include "common/text_record.h"

namespace place {

void LoadFrontWalker(common::Module& m) {
  common::RecordReader slot(m.machine.Files().Read(common::SlotFileName(m)));
  // The number indexes CharacterTable next, so it is checked first.
  m.PartyLine[1] = common::CheckedCharacterNumber(slot.ReadInt16());
  const std::string stem = common::Trimmed(m.CharacterTable[m.PartyLine[1]].Stem);
  common::LoadPicture(m, stem + ".SPR", m.WalkerPicture);
  common::LoadPicture(m, stem + ".MSK", m.WalkerMask);
}

}  // namespace place
