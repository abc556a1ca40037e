#include "world/party_menu_call.h"

#include "common/text.h"

namespace world {

void OpenPartyMenu(World& w) {
  // The party menu is not built yet: say so, and close as CANCEL would, so the walk goes on.
  common::DialoguePanel(w, w.WorldPosition.y);
  common::DrawText(w, "The party menu is not built yet.", 12, static_cast<int16_t>(w.PanelTop + 2),
                   8, 0, 150, 0, 1);
  w.machine.WaitKey();
  w.MenuChoice = kPartyMenuCancel;
}

}  // namespace world
