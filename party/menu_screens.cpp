/*
 * Loads the tile picture first, then draws the party and its frame.
 */
#include "party/menu_screens.h"

#include "common/party_pictures.h"
#include "common/pictures.h"

namespace party {

void DrawTargetGrid(common::Module& m) {
  common::LoadPicture(m, "title.SPR", m.TileBuffer);
  common::DrawPartyRight(m);
  m.machine.Screen().Box(189, 9, 250, 100, 155);
}

}  // namespace party
