// The home-castle program "Home.GAM": the castle of the party's leader, its nine screens, its
// people and its hospitals, churches and houses.
#pragma once

#include "platform/machine.h"

namespace home {

void Run(platform::Machine& machine);

}  // namespace home
