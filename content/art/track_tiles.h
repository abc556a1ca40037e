// The two world tiles the maps lay as roads and as the bands between the regions: the worn
// track through the grass and the desert, and the trodden path through the snow.
#pragma once

#include "content/art/canvas.h"
#include "content/art/palette.h"

namespace content::art {

// Code 7: packed earth in the middle of dry, thin grass over sand; reads as a dirt road in the
// grass, a darker trodden track in the desert, and dry grassland where grass and desert meet.
Canvas GrassDesertTile(const ArtRamps& a);
// Code 9: snow trodden to grey slush with bare earth and grass showing through in the middle;
// in the corners the untouched snow of the snow tile, so a path runs out into the snowfield.
Canvas GrassSnowTile(const ArtRamps& a);

}  // namespace content::art
