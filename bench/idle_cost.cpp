#include "bench/idle_cost.h"

#include <cstdio>

#include "bench/cpu_meter.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "platform/sdl/sdl_backend.h"

namespace bench {

namespace {

// A menu of four entries, drawn again on every pass of its polling loop.
void DrawMenu(platform::Machine& machine, int choice) {
  auto& screen = machine.Screen();
  screen.FilledBox(100, 60, 220, 140, 155);
  for (int entry = 0; entry < 4; ++entry)
    screen.FilledBox(110, 70 + entry * 17, 210, 80 + entry * 17, entry == choice ? 30 : 190);
}

void Report(const char* what, const CpuMeter& meter) {
  const double share = meter.Cpu() / meter.Wall();
  std::printf("%-34s %8.3f s CPU in %7.3f s wall = %6.2f %% of one core\n", what, meter.Cpu(),
              meter.Wall(), 100 * share);
}

}  // namespace

int SdlIdleCost(double seconds) {
  platform::SdlBackend backend;
  platform::Machine machine(backend, ".");
  machine.SetGraphicsMode();
  DrawMenu(machine, 0);
  machine.WaitRetrace();  // the window is up and shown before the measure starts
  {
    CpuMeter meter;
    while (meter.Wall() < seconds) machine.PollKey();
    Report("window, waiting for a key", meter);
  }
  // The other entry chosen is a new picture: shown before the measure too, so that it measures the
  // wait and not one frame drawn.
  DrawMenu(machine, 1);
  machine.WaitRetrace();
  {
    CpuMeter meter;
    while (meter.Wall() < seconds) {
      DrawMenu(machine, 1);
      machine.PollKey();
    }
    Report("window, menu redrawn every pass", meter);
  }
  return 0;
}

int HeadlessIdleCost() {
  constexpr double kVirtualSeconds = 3600;
  platform::HeadlessBackend backend(
      platform::HeadlessOptions{"wait:3600000 enter", 12 * 3600.0, "."});
  platform::Machine machine(backend, ".");
  CpuMeter meter;
  const double start = backend.Now();
  machine.WaitKey();
  const double elapsed = backend.Now() - start;
  std::printf("%-34s %8.6f s CPU for %.0f s of virtual time (%.3f s wall) = %.6f %% of one core\n",
              "headless, waiting for a key", meter.Cpu(), elapsed, meter.Wall(),
              100 * meter.Cpu() / kVirtualSeconds);
  return elapsed == kVirtualSeconds ? 0 : 1;
}

}  // namespace bench
