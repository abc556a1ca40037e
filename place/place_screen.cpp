/*
 * Draws maps with the tile set chosen by the place's form, and can rebuild the whole screen from
 * CurrentMapFile.
 */
#include "place/place_screen.h"

#include "common/screen_maps.h"
#include "common/standard_frame.h"
#include "common/text.h"
#include "place/tile_sets.h"

namespace place {

void LoadPlaceScreen(Place& p, std::string_view fileName) {
  // The set is captured by value because the tile callback receives a plain Module, which has no
  // form.
  const TileSet set = p.form.tiles;
  common::LoadScreen(p, fileName,
                     [set](common::Module& m, int16_t code) { LoadPlaceTile(m, set, code); });
}

void DrawPlaceName(Place& p) {
  common::DrawText(p, p.PlaceName(), 130, 1, 8, 0, 30, 0, 0);
}

void RedrawPlace(Place& p) {
  p.machine.Screen().Clear();
  common::DrawStandardFrame(p);
  DrawPlaceName(p);
  LoadPlaceScreen(p, p.CurrentMapFile);
}

}  // namespace place
