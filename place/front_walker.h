// The leader's figure as the town, castle and story programs start with it: the front view.
#pragma once

#include "common/module.h"

namespace place {

// Reads the leader's CharacterNumber from the first item of the SlotFile and loads its Stem +
// ".SPR" into WalkerPicture and Stem + ".MSK" into WalkerMask.
void LoadFrontWalker(common::Module& m);

}  // namespace place
