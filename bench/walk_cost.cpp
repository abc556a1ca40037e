#include "bench/walk_cost.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/text_record.h"
#include "tests/support/headless_run.h"
#include "tests/support/temp_game_folder.h"
#include "world/walk_world.h"

namespace bench {

namespace {

namespace fs = std::filesystem;

struct Place {
  int sector, cell;
  auto operator<=>(const Place&) const = default;
};

constexpr Place kStart{21, 13};  // the hero's castle
constexpr Place kFirstTown{34, 32};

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

world::TileClass ClassAt(const testing_support::TempGameFolder& folder, Place at) {
  char name[32];
  std::snprintf(name, sizeof name, "WORLD%03d.MAP", at.sector - 1);
  common::RecordReader in(folder.ReadBack(name));
  int16_t code = 0;
  for (int cell = 0; cell <= at.cell; ++cell) code = in.ReadInt16();
  return world::ClassOfTile(code);
}

struct Way {
  const char* key;
  const char* back;
  bool edge;
  Place next;
};

std::vector<Way> WaysFrom(Place at) {
  return {{"up", "down", at.cell <= 9,
           at.cell <= 9 ? Place{at.sector - 14, at.cell + 50} : Place{at.sector, at.cell - 10}},
          {"right", "left", at.cell % 10 == 9,
           at.cell % 10 == 9 ? Place{at.sector + 1, at.cell - 9} : Place{at.sector, at.cell + 1}},
          {"down", "up", at.cell >= 50,
           at.cell >= 50 ? Place{at.sector + 14, at.cell - 50} : Place{at.sector, at.cell + 10}},
          {"left", "right", at.cell % 10 == 0,
           at.cell % 10 == 0 ? Place{at.sector - 1, at.cell + 9} : Place{at.sector, at.cell - 1}}};
}

// The shortest walk over plain tiles to the goal.
std::string Route(const testing_support::TempGameFolder& folder, Place from, Place goal) {
  std::map<Place, std::pair<Place, std::string>> came{{from, {from, ""}}};
  std::deque<Place> open{from};
  while (!open.empty() && !came.count(goal)) {
    const Place at = open.front();
    open.pop_front();
    for (const Way& way : WaysFrom(at)) {
      if (way.next.sector < 1 || way.next.sector > 238 || came.count(way.next)) continue;
      const world::TileClass kind = ClassAt(folder, way.next);
      if (kind == world::TileClass::Blocked) continue;
      if (kind != world::TileClass::Plain && (way.edge || !(way.next == goal))) continue;
      const bool rolls = !way.edge && kind == world::TileClass::Plain;
      came[way.next] = {at, std::string(way.key) + (rolls ? kAfterAStep : " ")};
      open.push_back(way.next);
    }
  }
  std::string keys;
  if (!came.count(goal)) return keys;
  for (Place at = goal; !(at == from); at = came[at].first) keys = came[at].second + keys;
  return keys;
}

// `steps` steps to and fro between the first plain cell next to the start and a plain cell next
// to it within the same sector.
std::string ToAndFro(const testing_support::TempGameFolder& folder, int steps) {
  for (const Way& first : WaysFrom(kStart)) {
    if (first.edge || ClassAt(folder, first.next) != world::TileClass::Plain) continue;
    for (const Way& second : WaysFrom(first.next)) {
      if (second.edge || second.next == kStart ||
          ClassAt(folder, second.next) != world::TileClass::Plain)
        continue;
      std::string keys = std::string(first.key) + kAfterAStep;
      for (int step = 0; step < steps; ++step)
        keys += std::string(step % 2 == 0 ? second.key : second.back) + kAfterAStep;
      return keys;
    }
  }
  return "";
}

double ChildrenCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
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
  const double cpuBefore = ChildrenCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  Cost cost;
  cost.run = testing_support::RunHeadless(folder.Path(), "Zorv.GAM", script);
  cost.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  cost.cpu = ChildrenCpuSeconds() - cpuBefore;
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
  const std::string route = Route(folder, kStart, kFirstTown);
  const std::string toAndFro = ToAndFro(folder, steps);
  if (route.empty() || toAndFro.empty()) {
    std::fprintf(stderr, "no walk into the first town in %s\n", gameFolder.c_str());
    return 1;
  }
  const std::string intoTheTown = route + "text:x enter";
  const Cost plain = Play(gameFolder, intoTheTown);
  const Cost padded = Play(gameFolder, intoTheTown, true);
  const Cost standing = Play(gameFolder, ToAndFro(folder, 0));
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
