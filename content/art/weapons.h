// What the figures hold, drawn at the hand: blades, shafts, bows, wands.
#pragma once

#include "content/art/canvas.h"
#include "content/art/figure.h"
#include "content/art/palette.h"

namespace content::art {

// side: the figure faces right and holds the weapon forward; otherwise it stands upright at the
// hand, seen from the front.
void DrawWeapon(Canvas& c, const ArtRamps& a, Weapon weapon, Point hand, bool side);
// The archer's quiver, worn on the back: a leather case from its mouth, where the feathers of the
// arrows stand out, down to its end.
void DrawQuiver(Canvas& c, const ArtRamps& a, Point mouth, Point end);

}  // namespace content::art
