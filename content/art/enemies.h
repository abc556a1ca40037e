// The picture of every enemy kind, by the picture stem its enemy file gives.
#pragma once

#include <string>

#include "content/art/canvas.h"
#include "content/art/palette.h"

namespace content::art {

// An unknown stem gets a creature of its own colours and shape, taken from the stem, so that a
// new record in an enemy file never lacks a picture.
Canvas EnemyFigure(const ArtRamps& a, const std::string& stem);

}  // namespace content::art
