#include "place/talk_call.h"

#include "common/dialogue.h"
#include "common/party_pictures.h"
#include "place/place_screen.h"

namespace place {

void Talk(Place& p) {
  // The people's talk is not built yet: say so, then leave the screen as the talk would.
  common::ShowMessage(p, p.Walker.y, "The villagers' talk is not built yet.");
  DrawPlaceName(p);
  LoadPlaceScreen(p, p.CurrentMapFile);
  common::PlaceWalker(p, p.Walker);
}

}  // namespace place
