#include "common/standard_frame.h"

namespace common {

void DrawStandardFrame(Module& m) {
  platform::Display& screen = m.machine.Screen();
  for (int i = 1; i <= 10; ++i) screen.Box(i + 1, i + 1, 319 - i, 199 - i, 37 + i);
  // The black outline lies over the top and left sides of the innermost coloured one.
  screen.Box(11, 11, 310, 190, 0);
}

}  // namespace common
