// The pictures flashed over a target in battle: the effects of abilities and items, the enemies'
// abilities and the blows of each kind of weapon.
#pragma once

#include <string>
#include <vector>

#include "content/art/canvas.h"
#include "content/art/palette.h"

namespace content::art {

// Every stem the programs name themselves: the effects of the enemies' abilities, the three
// effects of the support items and the eleven attack pictures.
const std::vector<std::string>& FixedEffectStems();
// An unknown stem gets a burst of light in colours of its own.
Canvas EffectFigure(const ArtRamps& a, const std::string& stem);

}  // namespace content::art
