#include "common/delay.h"

namespace common {

namespace {
// The game's loop counted its passes per BIOS tick. Here a pass is one nanosecond of the machine's
// clock, so the count per tick is the tick's length (65536 / 1193182 s) in nanoseconds, and a wait
// of floor(ms x Passes / 54) passes lasts ms x 54.9254 / 54 milliseconds, as the loop did.
constexpr int32_t kNanosecondsPerTick = 54925401;
constexpr int16_t kCalibrated = 256;  // a tick byte never holds it: a wait never ends on a tick
}  // namespace

void Delay(Module& m, int16_t ms) {
  if (m.Passes == 0) {
    // The first call calibrates whatever it was asked to wait, as the game's own did; the clock
    // needs no measuring, so nothing is waited.
    m.Passes = kNanosecondsPerTick;
    m.TickSeen = kCalibrated;
    return;
  }
  if (ms <= 0) return;
  const int64_t passes = static_cast<int64_t>(ms) * m.Passes / 54;
  m.machine.Wait(static_cast<double>(passes) / 1e6);
}

}  // namespace common
