// The small pictures of the menus and the walk: the panel tile "Title.SPR", the portrait overlay
// "Select.SPR", the cross over a fallen member and the boat of the harbours.
#pragma once

#include "content/art/canvas.h"
#include "content/art/palette.h"

namespace content::art {

// The tile behind every panel and menu, and town tile 43: deep blue stone, quiet enough for the
// text ramps drawn over it.
Canvas PanelTile(const ArtRamps& a);
// A gold corner frame drawn over the portrait on the character selection (the middle is clear).
Canvas SelectOverlay(const ArtRamps& a);
Canvas CrossFigure(const ArtRamps& a);
Canvas BoatFigure(const ArtRamps& a);

}  // namespace content::art
