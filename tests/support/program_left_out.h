// A program a unit test leaves out of its table of programs: the run ends where the game starts
// it, with exit code 1, so that the test looks at the hand-over and the files written before it.
#pragma once

#include "platform/machine.h"
#include "platform/runtime_error.h"

namespace testing_support {

[[noreturn]] inline void ProgramLeftOut(platform::Machine& /*machine*/) {
  throw platform::RunEnded{1};
}

}  // namespace testing_support
