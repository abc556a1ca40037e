// The world as the game folder draws it: the 238 sector maps with what each tile means to the
// walker, and the tables of the towns, castles, harbours and dungeons. From them the player finds
// its ways: the shortest walk over plain tiles and the edges between sectors, through the
// underground passages, and by ship where the party can pay the fare.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/place_tables.h"
#include "platform/game_folder.h"
#include "world/walk_world.h"

namespace replay {

// A cell of a sector of the world.
struct Spot {
  int16_t sector = 0, cell = 0;
  auto operator<=>(const Spot&) const = default;
};
Spot SpotOf(const common::Position& at);

// One key of a walk and what it does.
struct Leg {
  enum class Kind { Step, Edge, Sail, Passage, Arrive };
  std::string key;
  Spot to;  // where the walker stands after it (the harbour's or passage's far end)
  Kind kind = Kind::Step;
  bool plain = false;  // a step onto a plain tile, which may meet a battle
  const common::HarbourRecord* harbour = nullptr;
};
using Route = std::vector<Leg>;

class WorldAtlas {
 public:
  explicit WorldAtlas(const platform::GameFolder& files);

  int16_t Code(Spot at) const;
  world::TileClass Class(Spot at) const { return world::ClassOfTile(Code(at)); }

  const std::vector<common::TownRecord>& Towns() const { return towns_; }
  const std::vector<common::ManorRecord>& Manors() const { return manors_; }
  const std::vector<common::HarbourRecord>& Harbours() const { return harbours_; }
  const std::vector<common::DungeonRecord>& Dungeons() const { return dungeons_; }
  const common::TownRecord* Town(std::string_view name) const;
  const common::DungeonRecord* Dungeon(std::string_view name) const;
  const common::ManorRecord* ManorOf(int16_t owner) const;

  // The shortest way from one spot onto the goal (an entrance, or a plain tile), stepping onto no
  // other entrance than a passage or, with sail, a harbour. Nothing when there is none.
  std::optional<Route> RouteTo(Spot from, Spot goal, bool sail) const;

 private:
  std::vector<std::array<int16_t, 60>> sectors_;  // index sector - 1
  std::vector<common::TownRecord> towns_;
  std::vector<common::ManorRecord> manors_;
  std::vector<common::HarbourRecord> harbours_;
  std::vector<common::DungeonRecord> dungeons_;
};

}  // namespace replay
