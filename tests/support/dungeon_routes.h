// Routes through a dungeon on its hundred screen maps, by what each tile means to the walker for
// the direction of the step onto it (the dungeon program's own tile set): the shortest way from a
// room to the tile of a story event, a scene or a boss, met from its side; the way out below the
// last row of screens; and the way to the room farthest away.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/directions.h"
#include "dungeon/dungeon_state.h"
#include "dungeon/dungeon_tiles.h"

namespace testing_support {

// A cell of a screen of the dungeon (screens 1..100).
struct DungeonRoom {
  int16_t screen = 0, cell = 0;
  auto operator<=>(const DungeonRoom&) const = default;
};

struct DungeonLeg {
  // Step: onto floor, the only step after which a battle may come. Meet: the walker bumps into
  // the tile and stays. Exit: down off the last row of screens, out of the dungeon.
  enum class Kind { Step, Passage, Edge, Meet, Exit };
  std::string key;
  DungeonRoom to;  // where the walker stands after the key; none of the dungeon's after Exit
  Kind kind = Kind::Step;
};
using DungeonRoute = std::vector<DungeonLeg>;

class DungeonMaps {
 public:
  // screens[s - 1] holds the 60 codes of screen s; none for a screen the walker cannot enter.
  using Screens = std::vector<std::optional<std::array<int16_t, 60>>>;
  explicit DungeonMaps(Screens screens) : screens_(std::move(screens)) {}

  // The way from the room to a meeting with the routine (the last key bumps into its tile).
  std::optional<DungeonRoute> RouteTo(DungeonRoom from, dungeon::Step routine) const {
    return Search(from, {routine, false});
  }
  // The way out below the bottom row of screens.
  std::optional<DungeonRoute> RouteOut(DungeonRoom from) const { return Search(from, {{}, true}); }
  // The way to the room farthest from `from` (in keys), meeting nothing and staying inside.
  DungeonRoute RouteFarthest(DungeonRoom from) const { return *Search(from, {{}, false}); }
  // A step from the room onto a floor tile of the same screen, if there is one.
  std::optional<DungeonLeg> FloorStep(DungeonRoom from) const {
    for (const Way& way : kWays) {
      const auto leg = LegFrom(from, way, {});
      if (leg && leg->kind == DungeonLeg::Kind::Step) return leg;
    }
    return std::nullopt;
  }

 private:
  // What the search looks for; with neither, every room it reaches.
  struct Goal {
    std::optional<dungeon::Step> meet;
    bool leave = false;
  };
  struct Way {
    const char* key;
    dungeon::Direction direction;
  };
  static constexpr Way kWays[] = {
      {"up", dungeon::Direction::Up},
      {"right", dungeon::Direction::Right},
      {"down", dungeon::Direction::Down},
      {"left", dungeon::Direction::Left},
  };
  // Where a search's route ends when it has met the routine or left: no room of the dungeon.
  static constexpr DungeonRoom kGoal{-1, -1};

  bool Enterable(int screen) const {
    return dungeon::IsDungeonScreen(screen) && screens_[static_cast<size_t>(screen - 1)];
  }

  // The walker's own rules for the key from the room: over the edges to the next screen (the step
  // down from the last row of screens leaves), through passages to the same cell of the screen
  // they lead to, onto floor; a story tile only when it is the goal, the others avoided.
  std::optional<DungeonLeg> LegFrom(DungeonRoom at, const Way& way, const Goal& goal) const {
    DungeonLeg leg{way.key, {}, DungeonLeg::Kind::Step};
    const common::Move move = common::MoveOf(way.direction, at.cell);
    if (move.onEdge) {
      const common::Crossing next =
          common::CrossingOf(way.direction, at.screen, at.cell, dungeon::kScreensPerRow);
      if (way.direction == dungeon::Direction::Down && next.screen > 99) {
        if (!goal.leave) return std::nullopt;
        leg.kind = DungeonLeg::Kind::Exit;
        leg.to = kGoal;
        return leg;
      }
      if (!Enterable(next.screen)) return std::nullopt;
      leg.kind = DungeonLeg::Kind::Edge;
      leg.to = {next.screen, next.cell};
      return leg;
    }
    const int16_t target = move.target;
    const int16_t code =
        (*screens_[static_cast<size_t>(at.screen - 1)])[static_cast<size_t>(target)];
    const dungeon::TileStep step = dungeon::DungeonTileSet(code, way.direction);
    switch (step.step) {
      case dungeon::Step::Wall:
        return std::nullopt;
      case dungeon::Step::Floor:
        leg.to = {at.screen, target};
        return leg;
      case dungeon::Step::Passage: {
        const int screen = at.screen + step.screenShift;
        if (!Enterable(screen)) return std::nullopt;
        leg.kind = DungeonLeg::Kind::Passage;
        leg.to = {static_cast<int16_t>(screen), target};
        return leg;
      }
      default:
        if (!goal.meet || step.step != *goal.meet) return std::nullopt;
        leg.kind = DungeonLeg::Kind::Meet;
        leg.to = at;
        return leg;
    }
  }

  // Breadth first over the rooms, the keys tried in the order of kWays: the first way found to
  // the goal, or with no goal the way to the room reached last.
  std::optional<DungeonRoute> Search(DungeonRoom from, const Goal& goal) const {
    std::map<DungeonRoom, std::pair<DungeonRoom, DungeonLeg>> came{{from, {from, {}}}};
    std::deque<DungeonRoom> open{from};
    DungeonRoom last = from;
    while (!open.empty() && !came.count(kGoal)) {
      const DungeonRoom at = open.front();
      open.pop_front();
      last = at;
      for (const Way& way : kWays) {
        const auto leg = LegFrom(at, way, goal);
        if (!leg) continue;
        const bool ends =
            leg->kind == DungeonLeg::Kind::Meet || leg->kind == DungeonLeg::Kind::Exit;
        const DungeonRoom to = ends ? kGoal : leg->to;
        if (came.count(to)) continue;
        came[to] = {at, *leg};
        if (!ends) open.push_back(to);
      }
    }
    const bool anyGoal = goal.meet || goal.leave;
    if (anyGoal && !came.count(kGoal)) return std::nullopt;
    DungeonRoute route;
    for (DungeonRoom at = anyGoal ? kGoal : last; !(at == from); at = came[at].first)
      route.insert(route.begin(), came[at].second);
    return route;
  }

  Screens screens_;
};

}  // namespace testing_support
