// The blows of the party's weapon kinds, flashed over the enemy struck: each kind of weapon has a
// stroke of its own (a blade's slash, an axe's chop, a mace's impact, a spear's thrust, ...), so a
// player tells from the picture alone what hit.
#pragma once

#include <optional>
#include <string>

#include "content/art/canvas.h"
#include "content/art/palette.h"

namespace content::art {

// The picture of the attack stem ("Axeatt", "SwdAtt", "StarAtt", "StaffAtt", "Clawatt", "MaceAtt",
// "LandSAtt", "Arrowatt", "WandAtt"); nothing for any other stem.
std::optional<Canvas> WeaponBlow(const ArtRamps& a, const std::string& stem);

}  // namespace content::art
