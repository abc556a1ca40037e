// The tiles of the towns, the building interiors, the home castles and the opening story that the
// world does not share: houses, stores, churches and hospitals of the three regions, floors and
// walls, furniture, and the people who stand on them.
#pragma once

#include "content/art/art_set.h"
#include "content/art/palette.h"

namespace content::art {

void AddTownTiles(ArtSet& art, const ArtRamps& a);

}  // namespace content::art
