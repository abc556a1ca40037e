/*
 * Redraws the place before testing MenuChoice, so the cancelled menu is cleared from the screen
 * too.
 */
#include "place/party_menu_loop.h"

#include "common/walker.h"
#include "place/place_screen.h"

namespace place {

void UsePartyMenu(Place& p, void (*openMenu)(Place& p), int16_t cancelEntry) {
  do {
    openMenu(p);
    RedrawPlace(p);
  } while (p.MenuChoice != cancelEntry);
  common::DrawWalker(p, p.Walker);
}

}  // namespace place
