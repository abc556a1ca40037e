/*
 * Loads member 1 first so that SaveGame writes back the PartyLine on disk.
 */
#include "common/save_all.h"

#include "common/save_slot_files.h"

namespace common {

void SaveAll(Module& m) {
  LoadMember(m, 1);
  SaveGame(m);
  SaveItems(m);
  SaveMember(m, 1);
  for (int16_t k = 2; k <= 6; ++k) {
    LoadMember(m, k);
    SaveMember(m, k);
  }
}

}  // namespace common
