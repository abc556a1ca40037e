// The start program GAME: opening pictures, the title menu, the character selection, the save-slot
// screens and the creation of a new game.
#pragma once

#include "platform/machine.h"

namespace title {

void Run(platform::Machine& machine);

}  // namespace title
