#include "bench/hand_over_cost.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/cpu_meter.h"
#include "common/module.h"
#include "common/programs.h"
#include "platform/headless/headless_backend.h"

namespace bench {

namespace {

// Two programs that take a key and hand over to each other, each with its own fresh state; the
// run ends when the keys are used up.
void Ping(platform::Machine& machine) {
  common::Module m(machine, "PING");
  machine.WaitKey();
  common::StartProgram(machine, "Pong.GAM");
}

void Pong(platform::Machine& machine) {
  common::Module m(machine, "PONG");
  machine.WaitKey();
  common::StartProgram(machine, "ping.gam");
}

constexpr common::Program kPrograms[] = {{"Ping.GAM", "PING", &Ping}, {"Pong.GAM", "PONG", &Pong}};

}  // namespace

int HandOverCost(int handOvers) {
  std::string folderName = (std::filesystem::temp_directory_path() / "zorv-bench-XXXXXX").string();
  if (!::mkdtemp(folderName.data())) return 1;
  const std::filesystem::path folder = folderName;
  for (const char* name : {"PING.GAM", "PONG.GAM"}) std::ofstream(folder / name).put('\n');
  std::string script;
  for (int i = 0; i < handOvers; ++i) script += "enter\n";

  platform::HeadlessBackend backend(platform::HeadlessOptions{script, 12 * 3600.0, folder});
  platform::Machine machine(backend, folder);
  // Each start writes a line of its own; only the result is of interest.
  if (!std::freopen("/dev/null", "w", stderr)) return 1;
  CpuMeter meter;
  const int code = common::RunGame(machine, kPrograms, "Ping.GAM");
  const double wall = meter.Wall();
  std::filesystem::remove_all(folder);
  std::printf("%-34s %8.2f us each (%d hand-overs in %.3f s wall, %.3f s CPU)\n",
              "hand-over between two programs", 1e6 * wall / handOvers, handOvers, wall,
              meter.Cpu());
  return code == 3 && backend.ProgramsStarted().size() == static_cast<size_t>(handOvers) + 1 ? 0
                                                                                             : 1;
}

}  // namespace bench
