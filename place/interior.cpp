/*
 * Runs a visit inside a building as a loop that turns each key into a move and lets the target
 * cell's code decide what happens. CurrentMapFile must already name the interior, since services
 * and talk redraw from it. The outdoor position is kept in a local copy and put back at the end,
 * but the outdoor screen is not drawn here.
 */
#include "place/interior.h"

#include <string>

#include "common/cell_grid.h"
#include "common/keys.h"
#include "common/party_pictures.h"
#include "common/walker.h"
#include "place/doctor_priest.h"
#include "place/item_store.h"
#include "place/place_screen.h"
#include "place/place_walker.h"
#include "place/talk.h"

namespace place {

namespace {

// After a service the walker stands where it stood before the key, on the interior drawn again.
void RedrawInterior(Place& p) {
  LoadPlaceScreen(p, p.CurrentMapFile);
  common::PlaceWalker(p, p.Walker);
}

}  // namespace

// Codes outside the listed ranges are refused, so 27 can be walked on, 28 cannot, and 41 can. Code
// 47 depends on the form: the storekeeper in a town, a refused cell in the castle.
InteriorCell InteriorCellOf(const PlaceForm& form, int16_t code) {
  if (code == 51) return InteriorCell::Doctor;
  if (code == 50) return InteriorCell::Priest;
  if (code == 47) return form.hasStores ? InteriorCell::Storekeeper : InteriorCell::Refused;
  if (code >= 36 && code <= 39) return InteriorCell::Person;
  if ((code >= 1 && code <= 27) || code == 41) return InteriorCell::Walk;
  return InteriorCell::Refused;
}

void WalkInterior(Place& p) {
  const common::Position outdoors = p.Walker;
  // The cell and the pixel position describe the same place and must be set together.
  p.Walker.cell = 54;
  p.Walker.x = common::CellX(54);
  p.Walker.y = common::CellY(54);
  common::PlaceWalker(p, p.Walker);
  for (;;) {
    const std::optional<Direction> d = DirectionOfKey(common::ReadUpperKey(p.machine));
    if (!d) continue;
    const Move move = MoveOf(*d, p.Walker.cell);
    // The edge is tested before CellTable is read, because a move over the edge has no valid
    // target cell. This break leaves the loop; those in the switch leave only the switch.
    if (move.onEdge) break;
    switch (InteriorCellOf(p.form, p.CellTable[move.target])) {
      case InteriorCell::Doctor:
        HealParty(p);
        RedrawInterior(p);
        break;
      case InteriorCell::Priest:
        ReviveMember(p);
        RedrawInterior(p);
        break;
      case InteriorCell::Storekeeper:
        ItemStore(p);
        RedrawInterior(p);
        break;
      case InteriorCell::Person:
        // Talk draws the screen and the walker again itself, so no redraw follows.
        Talk(p);
        break;
      case InteriorCell::Refused:
        break;
      case InteriorCell::Walk:
        common::WalkOnto(p, p.Walker, *d, move);
        break;
    }
  }
  p.Walker = outdoors;
  p.CurrentMapFile = p.OutdoorMapFile();
}

}  // namespace place
