#include "bench/walk_cost.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "bench/cpu_meter.h"
#include "platform/game_folder.h"
#include "tests/replay/grid_routes.h"
#include "tests/replay/world_atlas.h"
#include "tests/support/headless_run.h"
#include "tests/support/temp_game_folder.h"
#include "world/walk_world.h"

namespace bench {

namespace {

namespace fs = std::filesystem;

constexpr replay::Spot kStart{21, 13};  // the hero's castle
constexpr replay::Spot kFirstTown{34, 32};

// The keys after each step onto a plain tile: they win the battle its encounter roll may bring
// (ATTACK, the enemy, the victory's key), and the walker passes over them when none comes.
constexpr const char* kAfterAStep = " enter enter enter ";

// The game folder as generated, with slot 1 a new game led by the hero (the data set ships every
// file of it but the SlotFile's party and position), and enemies that fall to one blow and pay
// nothing, so that every battle met on the way is won by the same keys.
void PrepareFolder(const testing_support::TempGameFolder& folder, const fs::path& gameFolder) {
  folder.CopyFrom(gameFolder);
  folder.Write("Game1.sav", "1,0,0,0,0,0\r\n21,13,100,40\r\n");
  std::string enemies;
  for (int i = 0; i < 60; ++i) enemies += "\"Mote\",1,0,0,0,0,1,0,\"Slime\",\"\",\"\",-25,-25\r\n";
  for (const char* name :
       {"grasenem.ene", "destenem.ene", "grdsenem.ene", "snowenem.ene", "grsnenem.ene"})
    folder.Write(name, enemies);
}

// The shortest walk on foot to the goal.
std::string Route(const replay::WorldAtlas& atlas, replay::Spot from, replay::Spot goal) {
  std::string keys;
  const auto route = atlas.RouteTo(from, goal, false);
  if (!route) return keys;
  for (const replay::Leg& leg : *route) keys += leg.key + (leg.plain ? kAfterAStep : " ");
  return keys;
}

// `steps` steps to and fro between the first plain cell next to the start and a plain cell next
// to it within the same sector.
std::string ToAndFro(const replay::WorldAtlas& atlas, int steps) {
  const auto plain = [&](int cell) {
    return atlas.Class({kStart.sector, static_cast<int16_t>(cell)}) == world::TileClass::Plain;
  };
  constexpr const char* kKeys[] = {"up", "right", "down", "left"};
  for (const char* firstKey : kKeys) {
    const auto first = replay::Neighbour(kStart.cell, firstKey);
    if (!first || !plain(*first)) continue;
    for (const char* secondKey : kKeys) {
      const auto second = replay::Neighbour(*first, secondKey);
      if (!second || *second == kStart.cell || !plain(*second)) continue;
      const std::string back = replay::KeyBetween(*second, *first);
      std::string keys = std::string(firstKey) + kAfterAStep;
      for (int step = 0; step < steps; ++step)
        keys += (step % 2 == 0 ? std::string(secondKey) : back) + kAfterAStep;
      return keys;
    }
  }
  return "";
}

struct Cost {
  double wall = 0, cpu = 0;
  testing_support::HeadlessRun run;
};

void Pad(const testing_support::TempGameFolder& folder, const char* name, size_t bytes) {
  std::ofstream out(folder.Path() / name, std::ios::binary | std::ios::app);
  const std::string line(78, ' ');
  for (size_t written = 0; written < bytes; written += line.size() + 2) out << line << "\r\n";
}

// "Zorv.GAM" run headless in a fresh copy of the game folder, as a player would start it; with
// 50 MB appended to the tile list and "clip.brd" when asked, the files the walk reads most often.
Cost Play(const fs::path& gameFolder, const std::string& script, bool padded = false) {
  testing_support::TempGameFolder folder;
  PrepareFolder(folder, gameFolder);
  if (padded)
    for (const char* name : {"TypeO.Grd", "clip.brd"}) Pad(folder, name, size_t{50} << 20);
  const CpuMeter meter(RUSAGE_CHILDREN);
  Cost cost;
  cost.run = testing_support::RunHeadless(folder.Path(), "Zorv.GAM", script);
  cost.wall = meter.Wall();
  cost.cpu = meter.Cpu();
  return cost;
}

bool ReachedTheTown(const Cost& cost) {
  const auto programs = cost.run.Programs();
  return programs.size() >= 2 && programs[1] == "Town.GAM";
}

}  // namespace

int WalkCost(const fs::path& gameFolder, int steps) {
  testing_support::TempGameFolder folder;
  PrepareFolder(folder, gameFolder);
  const platform::GameFolder files(folder.Path());
  const replay::WorldAtlas atlas(files);
  const std::string route = Route(atlas, kStart, kFirstTown);
  const std::string toAndFro = ToAndFro(atlas, steps);
  if (route.empty() || toAndFro.empty()) {
    std::fprintf(stderr, "no walk into the first town in %s\n", gameFolder.c_str());
    return 1;
  }
  const std::string intoTheTown = route + "text:x enter";
  const Cost plain = Play(gameFolder, intoTheTown);
  const Cost padded = Play(gameFolder, intoTheTown, true);
  const Cost standing = Play(gameFolder, ToAndFro(atlas, 0));
  const Cost walking = Play(gameFolder, toAndFro);
  if (!ReachedTheTown(plain) || !ReachedTheTown(padded)) {
    std::fprintf(stderr, "the walk did not reach the town:\n%s\n%s\n", plain.run.err.c_str(),
                 padded.run.err.c_str());
    return 1;
  }
  std::printf("%-34s %8.3f s wall, %8.3f s CPU\n", "walk into a town", plain.wall, plain.cpu);
  std::printf("%-34s %8.3f s wall, %8.3f s CPU (%.1f times the plain walk's CPU, %.1f its wall)\n",
              "the same, 50 MB padded files", padded.wall, padded.cpu, padded.cpu / plain.cpu,
              padded.wall / plain.wall);
  std::printf("%-34s %8.1f microseconds CPU a step (%d steps)\n", "walker step, headless",
              (walking.cpu - standing.cpu) / steps * 1e6, steps);
  return 0;
}

}  // namespace bench
