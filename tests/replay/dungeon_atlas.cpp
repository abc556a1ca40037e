#include "tests/replay/dungeon_atlas.h"

#include <cstdio>
#include <deque>
#include <map>

#include "tests/replay/grid_routes.h"

namespace replay {

namespace {

struct Way {
  const char* key;
  dungeon::Direction direction;
  bool (*onEdge)(int cell);
  int screenShift, edgeShift;
};
constexpr Way kWays[] = {
    {"up", dungeon::Direction::Up, [](int c) { return c <= 9; }, -10, 50},
    {"right", dungeon::Direction::Right, [](int c) { return c % 10 == 9; }, 1, -9},
    {"down", dungeon::Direction::Down, [](int c) { return c >= 50; }, 10, -50},
    {"left", dungeon::Direction::Left, [](int c) { return c % 10 == 0; }, -1, 9},
};

// The goal of a search: met the routine, or left the dungeon.
constexpr Room kGoal{-1, -1};

}  // namespace

DungeonAtlas::DungeonAtlas(const platform::GameFolder& files, const std::string& screenPrefix) {
  for (int s = 0; s < 100; ++s) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%02d.MAP", screenPrefix.c_str(), s);
    if (files.Exists(name))
      screens_.push_back(ReadScreenMap(files.Read(name)));
    else
      screens_.push_back(std::nullopt);
  }
}

std::optional<DungeonRoute> DungeonAtlas::RouteTo(Room from, dungeon::Step routine) const {
  return Search(from, routine);
}

std::optional<DungeonRoute> DungeonAtlas::RouteOut(Room from) const {
  return Search(from, std::nullopt);
}

std::optional<DungeonLeg> DungeonAtlas::FloorStep(Room from) const {
  for (const Way& way : kWays) {
    const auto target = Neighbour(from.cell, way.key);
    if (!target) continue;
    const int16_t code =
        (*screens_[static_cast<size_t>(from.screen - 1)])[static_cast<size_t>(*target)];
    if (dungeon::DungeonTileSet(code, way.direction).step == dungeon::Step::Floor)
      return DungeonLeg{
          way.key, {from.screen, static_cast<int16_t>(*target)}, DungeonLeg::Kind::Step};
  }
  return std::nullopt;
}

std::optional<DungeonRoute> DungeonAtlas::Search(Room from,
                                                 std::optional<dungeon::Step> routine) const {
  std::map<Room, std::pair<Room, DungeonLeg>> came;
  std::deque<Room> open{from};
  came[from] = {from, {}};
  while (!open.empty() && !came.count(kGoal)) {
    const Room at = open.front();
    open.pop_front();
    for (const Way& way : kWays) {
      DungeonLeg leg{way.key, {}, DungeonLeg::Kind::Step};
      if (way.onEdge(at.cell)) {
        const int screen = at.screen + way.screenShift;
        // Down off the last row of screens leaves the dungeon.
        if (way.direction == dungeon::Direction::Down && screen > 99) {
          if (routine) continue;
          leg.kind = DungeonLeg::Kind::Exit;
          leg.to = kGoal;
        } else {
          if (screen < 1 || screen > 100 || !screens_[static_cast<size_t>(screen - 1)]) continue;
          leg.kind = DungeonLeg::Kind::Edge;
          leg.to = {static_cast<int16_t>(screen), static_cast<int16_t>(at.cell + way.edgeShift)};
        }
      } else {
        const int target = *Neighbour(at.cell, way.key);
        const int16_t code =
            (*screens_[static_cast<size_t>(at.screen - 1)])[static_cast<size_t>(target)];
        const dungeon::TileStep step = dungeon::DungeonTileSet(code, way.direction);
        if (step.step == dungeon::Step::Wall) continue;
        if (step.step == dungeon::Step::Floor) {
          leg.to = {at.screen, static_cast<int16_t>(target)};
        } else if (step.step == dungeon::Step::Passage) {
          const int screen = at.screen + step.screenShift;
          if (screen < 1 || screen > 100 || !screens_[static_cast<size_t>(screen - 1)]) continue;
          leg.kind = DungeonLeg::Kind::Passage;
          leg.to = {static_cast<int16_t>(screen), static_cast<int16_t>(target)};
        } else {
          // A routine: the walker stays. Only the one sought is met; the others are avoided.
          if (!routine || step.step != *routine) continue;
          leg.kind = DungeonLeg::Kind::Meet;
          leg.to = kGoal;
        }
      }
      if (came.count(leg.to)) continue;
      came[leg.to] = {at, leg};
      if (!(leg.to == kGoal)) open.push_back(leg.to);
    }
  }
  if (!came.count(kGoal)) return std::nullopt;
  DungeonRoute route;
  for (Room at = kGoal; !(at == from); at = came[at].first)
    route.insert(route.begin(), came[at].second);
  return route;
}

}  // namespace replay
