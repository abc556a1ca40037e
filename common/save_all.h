// Everything the next program reads from the slot, written before every hand-over from an
// entrance: the SlotFile with the WorldPosition in memory, the ItemFile and every member's file.
#pragma once

#include "common/module.h"

namespace common {

void SaveAll(Module& m);

}  // namespace common
