// The party's walk over the world as a player walks it: the ways of the world's atlas key by key,
// every battle met on the way fought where it comes, the harbours' fares paid, the entrances'
// questions answered. It keeps where the walker stands and what every battle gave.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/replay/battle_moves.h"
#include "tests/replay/player.h"
#include "tests/replay/world_atlas.h"

namespace replay {

class WorldWalk {
 public:
  WorldWalk(Player& p, const WorldAtlas& atlas, std::vector<FoughtBattle>& battles);

  // At the world program's first key: the walker stands where the SlotFile says.
  void Begin();
  Spot Where() const { return at_; }

  // Walks onto the goal (ends on its question when it is an entrance). False when the party fell
  // on the way and is at home.
  bool WalkTo(Spot goal);
  // Walks a plain tile's neighbour and back again, and again, fighting what comes, until `enough`
  // holds. False when the party fell. The battles met are marked as roaming.
  bool Roam(const std::function<bool()>& enough);
  // The question of the entrance the walker stands on, answered with its first answer.
  void Enter(std::string_view question);

 private:
  bool Follow(const Route& route);
  bool RoamUntil(const std::function<bool()>& enough);
  std::optional<Leg> PlainStepFrom(Spot from, Spot avoid) const;
  bool StepOn(const Leg& leg);

  Player& p_;
  const WorldAtlas& atlas_;
  std::vector<FoughtBattle>& battles_;
  Spot at_;
};

}  // namespace replay
