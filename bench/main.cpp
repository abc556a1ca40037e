// The benchmarks of the machine layer: what an idle program, a hand-over and the world's reads
// cost.
//   zorv_bench sdl-idle SECONDS   zorv_bench headless-idle   zorv_bench hand-over COUNT
//   zorv_bench walk GAME_FOLDER [STEPS]   zorv_bench replay GAME_FOLDER
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "bench/hand_over_cost.h"
#include "bench/idle_cost.h"
#include "bench/replay_cost.h"
#include "bench/walk_cost.h"

int main(int argc, char** argv) {
  const std::string_view what = argc > 1 ? argv[1] : "";
  const char* count = argc > 2 ? argv[2] : nullptr;
  try {
    if (what == "sdl-idle") return bench::SdlIdleCost(count ? std::atof(count) : 5);
    if (what == "headless-idle") return bench::HeadlessIdleCost();
    if (what == "hand-over") return bench::HandOverCost(count ? std::atoi(count) : 20000);
    if (what == "replay" && count) return bench::ReplayCost(count);
    if (what == "walk" && count) return bench::WalkCost(count, argc > 3 ? std::atoi(argv[3]) : 400);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  std::fprintf(
      stderr,
      "usage: zorv_bench sdl-idle SECONDS | headless-idle | hand-over COUNT | walk GAME_FOLDER "
      "[STEPS] | replay GAME_FOLDER\n");
  return 2;
}
