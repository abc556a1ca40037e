// The story program "Story.gam": the opening scenes of a new game led by the hero, which end in
// his home castle.
#pragma once

#include "platform/machine.h"

namespace story {

void Run(platform::Machine& machine);

}  // namespace story
