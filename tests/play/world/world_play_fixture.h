// The real game executable started as "Zorv.GAM", headless, in a copy of the generated game folder
// with slot 1 prepared as a new game led by the hero leaves it. The walker is led by routes found
// on the folder's own sector maps, so the runs follow the data set as it is generated.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/directions.h"
#include "tests/support/game_play.h"
#include "world/walk_world.h"

namespace world_play {

namespace fs = std::filesystem;
using world::TileClass;

struct Place {
  int sector, cell;
  auto operator<=>(const Place&) const = default;
};

using Outcome = testing_support::HeadlessRun;

class WorldPlay : public testing_support::GamePlay {
 protected:
  WorldPlay() : GamePlay("WORLD000.MAP", "Zorv.GAM") {}
  void SetUp() override {
    GamePlay::SetUp();
    if (IsSkipped()) return;
    WriteNewGameSlot();
  }

  std::vector<int16_t> Sector(int sector) {
    auto found = sectors.find(sector);
    if (found != sectors.end()) return found->second;
    return sectors[sector] = SectorMap(sector);
  }

  // The keys that walk from one place to an entrance: the shortest way over plain tiles (an
  // arrival from another sector is never on anything else). Each step onto a plain tile is
  // followed by the keys that win a battle met there (ATTACK, the enemy, the victory's key),
  // which the walker ignores when none comes.
  std::string Route(Place from, Place goal) {
    std::map<Place, std::pair<Place, std::string>> came;
    std::deque<Place> open{from};
    came[from] = {from, ""};
    while (!open.empty() && !came.count(goal)) {
      const Place at = open.front();
      open.pop_front();
      const std::pair<const char*, common::Direction> ways[] = {{"up", common::Direction::Up},
                                                                {"right", common::Direction::Right},
                                                                {"down", common::Direction::Down},
                                                                {"left", common::Direction::Left}};
      for (const auto& [key, direction] : ways) {
        const common::Move move = common::MoveOf(direction, at.cell);
        const common::Crossing over =
            common::CrossingOf(direction, at.sector, at.cell, world::kSectorsPerRow);
        const Place next =
            move.onEdge ? Place{over.screen, over.cell} : Place{at.sector, move.target};
        if (next.sector < world::kFirstSector || next.sector > world::kLastSector ||
            came.count(next))
          continue;
        const TileClass kind = world::ClassOfTile(Sector(next.sector)[next.cell]);
        if (kind == TileClass::Blocked) continue;
        if (kind != TileClass::Plain && (move.onEdge || !(next == goal))) continue;
        const bool rolls = !move.onEdge && kind == TileClass::Plain;
        came[next] = {at, std::string(key) + (rolls ? " enter enter enter" : "")};
        open.push_back(next);
      }
    }
    if (!came.count(goal)) return "";
    std::string keys;
    for (Place at = goal; !(at == from); at = came[at].first) keys = came[at].second + " " + keys;
    return keys;
  }

  std::string SlotLine(int line) {
    const std::string slot = folder.ReadBack("Game1.sav");
    const size_t second = slot.find("\r\n") + 2;
    return line == 1 ? slot.substr(0, second) : slot.substr(second);
  }

  std::map<int, std::vector<int16_t>> sectors;
  const Place start{21, 13};  // the hero's castle, where a new game begins
};

}  // namespace world_play
