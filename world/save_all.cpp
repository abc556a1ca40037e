/*
 * Writes the game, the items and the six member slots, loading each member just before saving it.
 */
#include "world/save_all.h"

#include "common/save_slot_files.h"

namespace world {

void SaveAll(common::Module& m) {
  common::LoadMember(m, 1);
  common::SaveGame(m);
  common::SaveItems(m);
  common::SaveMember(m, 1);
  for (int16_t k = 2; k <= 6; ++k) {
    common::LoadMember(m, k);
    common::SaveMember(m, k);
  }
}

}  // namespace world
