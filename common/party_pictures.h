// The party on its two grids, the menu backgrounds and the walker's placement.
#pragma once

#include <cstdint>

#include "common/module.h"

namespace common {

// The figure in FigurePicture through its FigureMask, its top left corner at (x, y).
void DrawFigure(Module& m, int x, int y);
// The cross that stands over a dead member's figure at (x, y).
void DrawCross(Module& m, int x, int y);
void DrawPartyLeft(Module& m);
void DrawPartyRight(Module& m);
void TileMenuBackground(Module& m);
void DrawPartyMenuFrame(Module& m);
void LoadFacingSprite(Module& m, int16_t dir);
// walker: the world program passes its WorldPosition, the others their walker's place.
void PlaceWalker(Module& m, Position& walker);

}  // namespace common
