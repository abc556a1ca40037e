// The table of the game's programs: the start program and the six place programs, plus the
// cut-scene program, all in this one executable.
#pragma once

#include <span>

#include "common/programs.h"

namespace app {

std::span<const common::Program> GamePrograms();

}  // namespace app
