// The seventeen characters of the party and Elise of the opening story.
#pragma once

#include <string>

#include "content/art/canvas.h"
#include "content/art/figure.h"
#include "content/art/palette.h"

namespace content::art {

// The figure of a character by its Stem ("Guard", "Elk", ...), in one view. An unknown stem gets
// a plain adventurer of its own colours, so that no name the tables use goes without a picture.
Canvas CharacterFigure(const ArtRamps& a, const std::string& stem, View view);
Canvas EliseFigure(const ArtRamps& a, View view);

}  // namespace content::art
