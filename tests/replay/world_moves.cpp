/*
 * Turns the atlas's routes into key presses while at_ follows the walker. Begin must come first,
 * since it sets at_ from the save slot; WalkTo and Roam then send each leg through StepOn, which
 * moves at_, fights on plain tiles and pays for ships. A false from StepOn means a lost battle and
 * goes straight up to the caller, with at_ still on the tile of that battle, so Begin is needed
 * again before more walking.
 */
#include "tests/replay/world_moves.h"

#include "tests/replay/grid_routes.h"
#include "tests/replay/save_slot.h"
#include "tests/replay/screen_reading.h"

namespace replay {

WorldWalk::WorldWalk(Player& p, const WorldAtlas& atlas, std::vector<FoughtBattle>& battles)
    : p_(p), atlas_(atlas), battles_(battles) {}

void WorldWalk::Begin() {
  at_ = SpotOf(SaveSlot(p_.Files()).at);
}

bool WorldWalk::StepOn(const Leg& leg) {
  p_.Press(leg.key);
  at_ = leg.to;
  switch (leg.kind) {
    case Leg::Kind::Step:
      return !leg.plain || FightWhatComes(p_, battles_);
    case Leg::Kind::Sail: {
      if (!PanelWith(p_.Screen(), "This harbour goes to " + leg.harbour->DestinationName + ".", 0))
        p_.Fail("no harbour's question at sector " + std::to_string(leg.harbour->At.sector));
      p_.Snap("harbour");
      p_.Press("enter");  // "Go."
      if (PanelWith(p_.Screen(), "You don't have enough gold!", 0))
        p_.Fail("not enough gold for the ship to " + leg.harbour->DestinationName);
      p_.Press("enter");  // the boat sails at the key
      return true;
    }
    default:
      return true;
  }
}

bool WorldWalk::Follow(const Route& route) {
  for (const Leg& leg : route)
    if (!StepOn(leg)) return false;
  return true;
}

bool WorldWalk::WalkTo(Spot goal) {
  const int32_t gold = SaveSlot(p_.Files()).Leader().Gold;
  // Ships only while the fares are there to pay.
  auto route = atlas_.RouteTo(at_, goal, gold >= 150);
  if (!route) route = atlas_.RouteTo(at_, goal, false);
  if (!route)
    p_.Fail("no way from sector " + std::to_string(at_.sector) + " cell " +
            std::to_string(at_.cell) + " to sector " + std::to_string(goal.sector) + " cell " +
            std::to_string(goal.cell));
  return Follow(*route);
}

// Spot{} as avoid rules nothing out, since its sector is 0 and sectors count from 1. The step
// stays in the same sector, so roaming crosses no edge.
std::optional<Leg> WorldWalk::PlainStepFrom(Spot from, Spot avoid) const {
  for (const char* key : {"down", "up", "right", "left"}) {
    const auto cell = Neighbour(from.cell, key);
    if (!cell) continue;
    const Spot next{from.sector, static_cast<int16_t>(*cell)};
    if (!(next == avoid) && atlas_.Class(next) == world::TileClass::Plain)
      return Leg{key, next, Leg::Kind::Step, true, nullptr};
  }
  return std::nullopt;
}

bool WorldWalk::Roam(const std::function<bool()>& enough) {
  const size_t before = battles_.size();
  const bool done = RoamUntil(enough);
  // Runs after a lost battle as well, so that one is marked too; battles from before this call
  // keep their mark.
  for (size_t i = before; i < battles_.size(); ++i) battles_[i].roaming = true;
  return done;
}

bool WorldWalk::RoamUntil(const std::function<bool()>& enough) {
  // To and fro between two plain tiles beside the walker; off an entrance first.
  const auto first = PlainStepFrom(at_, {});
  if (!first) p_.Fail("nowhere to roam beside the walker");
  const Spot before = at_;
  const bool fromPlain = atlas_.Class(at_) == world::TileClass::Plain;
  if (!StepOn(*first)) return false;
  const auto second = PlainStepFrom(at_, fromPlain ? Spot{} : before);
  if (!second) p_.Fail("nowhere to roam beside the walker");
  // For example, from plain cell 34 with 44 and 54 plain, first goes down to 44, then forth goes
  // to 54 and back returns to 44.
  const Leg forth = *second;
  const Leg back{KeyBetween(second->to.cell, first->to.cell), first->to, Leg::Kind::Step, true,
                 nullptr};
  // The condition is asked only between full round trips, so a battle that satisfies it on the way
  // forth is still followed by the way back.
  while (!enough()) {
    if (!StepOn(forth)) return false;
    if (!StepOn(back)) return false;
  }
  return true;
}

void WorldWalk::Enter(std::string_view question) {
  if (!PanelWith(p_.Screen(), question, 0))
    p_.Fail("no question \"" + std::string(question) + "\"");
  p_.Snap("entrance");
  p_.Press("enter");
}

}  // namespace replay
