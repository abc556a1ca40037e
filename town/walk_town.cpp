#include "town/walk_town.h"

#include <string>

#include "common/keys.h"
#include "common/party_pictures.h"
#include "common/programs.h"
#include "common/walker.h"
#include "place/buildings.h"
#include "place/party_menu_loop.h"
#include "place/place_screen.h"
#include "place/place_walker.h"
#include "town/party_menu_call.h"

namespace town {

namespace {

void Walk(Town& t, place::Direction d) {
  const place::Move move = place::MoveOf(d, t.Walker.cell);
  // Nothing is written first: every purchase and service was saved when it happened, and the
  // SlotFile still holds the town's entrance, where the world puts the walker again.
  if (move.onEdge) common::StartProgram(t.machine, "Zorv.gam");
  const int16_t code = t.CellTable[move.target];
  if (!WalkableInTown(code)) return;
  common::WalkOnto(t, t.Walker, d, move);
  // A building opens only once the walk onto it is done.
  if (const auto building = place::FindBuilding(t.form, code)) place::OpenBuilding(t, *building);
}

}  // namespace

bool WalkableInTown(int16_t code) {
  return (code >= 1 && code <= 27) || (code >= 36 && code <= 47);
}

void WalkTown(Town& t) {
  t.WalkLoop = 1;
  common::PlaceWalker(t, t.Walker);
  for (;;) {
    const std::string key = common::ReadUpperKey(t.machine);
    if (const auto d = place::DirectionOfKey(key)) {
      Walk(t, *d);
    } else if (key == common::kSpaceKey) {
      place::UsePartyMenu(t, &OpenPartyMenu, kPartyMenuCancel);
    }
  }
}

}  // namespace town
