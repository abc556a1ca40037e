// The dungeons' chasm and deep water: the floor breaks off at the top of the tile and the eye
// looks down past a lit lip into the depth, so that neither reads as a flat fill.
#pragma once

#include "content/art/canvas.h"
#include "content/art/palette.h"

namespace content::art {

Canvas ChasmTile(const ArtRamps& a, const Canvas& floor);
Canvas DeepWaterTile(const ArtRamps& a, const Canvas& floor);

}  // namespace content::art
