// Drawing a place's screens: its maps through its own tile set, its name over the frame, and the
// whole screen again after a building, a service or a menu has covered it.
#pragma once

#include <string_view>

#include "place/place.h"

namespace place {

// LoadScreen with the tiles of the place's own set.
void LoadPlaceScreen(Place& p, std::string_view fileName);
// The place's name at (130, 1) in colour 30, without box or shadow.
void DrawPlaceName(Place& p);
// A cleared screen, the StandardFrame, the name and the CurrentMapFile; the walker is not drawn.
void RedrawPlace(Place& p);

}  // namespace place
