// The status screen of one party member, chosen on the left grid.
#pragma once

#include "common/module.h"

namespace party {

// Shows the chosen member's level, points, experience, fighting values and equipment, and the
// party's gold, until a key; leaves the leader in LoadedMember.
void StatusScreen(common::Module& m);

}  // namespace party
