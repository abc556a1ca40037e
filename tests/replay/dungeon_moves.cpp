/*
 * Plays routes through a dungeon key by key, fighting as battles come. Meet, Leave and FightOne
 * choose the legs and Follow presses them, keeping at_ current for the next route and stopping
 * with false once a fight is lost.
 */
#include "tests/replay/dungeon_moves.h"

#include "tests/replay/grid_routes.h"

namespace replay {

DungeonVisit::DungeonVisit(Player& p, const std::string& screenPrefix,
                           std::vector<FoughtBattle>& battles)
    : p_(p), atlas_(ReadDungeonAtlas(p.Files(), screenPrefix)), battles_(battles) {}

bool DungeonVisit::Follow(const DungeonRoute& route) {
  for (const DungeonLeg& leg : route) {
    p_.Press(leg.key);
    at_ = leg.to;
    // Only a step onto floor rolls for a battle.
    if (leg.kind == DungeonLeg::Kind::Step && !FightWhatComes(p_, battles_)) return false;
  }
  return true;
}

bool DungeonVisit::Meet(dungeon::Step routine) {
  const auto route = atlas_.RouteTo(at_, routine);
  if (!route) p_.Fail("no way in the dungeon to what the story needs there");
  return Follow(*route);
}

bool DungeonVisit::Leave() {
  const auto route = atlas_.RouteOut(at_);
  if (!route) p_.Fail("no way out of the dungeon");
  return Follow(*route);
}

bool DungeonVisit::FightOne() {
  const auto forth = atlas_.FloorStep(at_);
  if (!forth) p_.Fail("no floor beside the dungeon's entrance");
  // Undoes the step forth, so each full round ends on the cell where it began and the same two
  // legs can be repeated.
  const DungeonLeg back{KeyBetween(forth->to.cell, at_.cell), at_, DungeonLeg::Kind::Step};
  // The size of battles_ tells when a fight was added. A round is always finished, so it may add
  // two.
  for (const size_t before = battles_.size(); battles_.size() == before;)
    if (!Follow({*forth, back})) return false;
  return true;
}

}  // namespace replay
