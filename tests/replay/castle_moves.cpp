/*
 * Walks the hero through his castle by searching its nine screens as one connected space and then
 * pressing the keys found. The constructor reads the request file for the caption and the map
 * stem, and loads the maps that WalkTo searches. Heal and Leave both go through WalkTo, which
 * starts from at_ and moves it to the end of the walk, so each walk depends on the one before.
 */
#include "tests/replay/castle_moves.h"

#include <deque>
#include <map>

#include "common/text_record.h"
#include "home/walk_home.h"
#include "place/buildings.h"
#include "place/interior.h"
#include "tests/replay/interior_moves.h"
#include "tests/replay/screen_reading.h"

namespace replay {

namespace {

constexpr place::Direction kDirections[] = {place::Direction::Up, place::Direction::Right,
                                            place::Direction::Down, place::Direction::Left};
// Runs parallel to kDirections: the same index must mean the same direction in both.
constexpr const char* kKeys[] = {"up", "right", "down", "left"};

}  // namespace

CastleVisit::CastleVisit(Player& p) : p_(p) {
  common::RecordReader request(p_.Read("TownName.Dat"));
  caption_ = request.ReadString();
  stem_ = request.ReadString();
  // The stem takes one digit, so the stem Daithen gives Daithen0.MAP to Daithen8.MAP.
  for (int h = 0; h < 9; ++h)
    screens_[static_cast<size_t>(h)] = ReadScreenMap(p_.Read(stem_ + std::to_string(h) + ".MAP"));
  if (!Shows(p_.Screen(), caption_, 130, 1, 30)) p_.Fail("the castle's caption is not " + caption_);
}

void CastleVisit::WalkTo(Place goal, bool out) {
  // Over the screens: steps onto the castle's walkable codes that open no building, crossings
  // into the next screen; the goal (a building) is stepped onto, or the gate crossed.
  std::map<Place, std::pair<Place, std::string>> came;
  std::deque<Place> open{at_};
  // The map serves both as the visited set and as the way back. The start points to itself with no
  // key.
  came[at_] = {at_, ""};
  // Real screens are 0 to 8, so screen 9 can stand for everything beyond the gate.
  const Place outside{9, 0};
  while (!open.empty()) {
    const Place here = open.front();
    open.pop_front();
    if (here == (out ? outside : goal)) break;
    if (here == outside || (here == goal && !out && !(here == at_))) continue;
    for (int d = 0; d < 4; ++d) {
      const place::Move move = place::MoveOf(kDirections[d], static_cast<int16_t>(here.cell));
      Place next;
      if (move.onEdge) {
        const home::Crossing c = home::CrossingOf(kDirections[d], static_cast<int16_t>(here.screen),
                                                  static_cast<int16_t>(here.cell));
        // A negative screen means no crossing at this edge, and one above 8 means the way out.
        if (c.screen < 0) continue;
        next = c.screen > 8 ? outside : Place{c.screen, c.cell};
      } else {
        next = {here.screen, move.target};
        const int16_t code =
            screens_[static_cast<size_t>(here.screen)][static_cast<size_t>(move.target)];
        const bool building = place::FindBuilding(place::kHomeForm, code).has_value();
        // A building blocks the way unless it is the goal, so the hero never enters another one in
        // passing.
        if (!(next == goal) && (!home::WalkableInCastle(code) || building)) continue;
      }
      if (came.count(next)) continue;
      came[next] = {here, kKeys[d]};
      open.push_back(next);
    }
  }
  const Place end = out ? outside : goal;
  if (!came.count(end)) p_.Fail("no way in the castle " + caption_);
  std::vector<std::string> keys;
  // Follows the links from the end back to the start, putting each key in front so that the list
  // comes out in walking order.
  for (Place at = end; !(at == at_); at = came[at].first)
    keys.insert(keys.begin(), came[at].second);
  for (const std::string& key : keys) p_.Press(key);
  at_ = end;
}

// Goes to the first hospital in screen and cell order. at_ stays on the building's cell, where the
// next walk starts.
void CastleVisit::Heal() {
  for (int h = 0; h < 9; ++h)
    for (int c = 0; c < 60; ++c) {
      const auto building = place::FindBuilding(
          place::kHomeForm, screens_[static_cast<size_t>(h)][static_cast<size_t>(c)]);
      if (!building || building->kind != place::BuildingKind::Hospital) continue;
      WalkTo({h, c}, false);
      ServeInside(p_, std::string(building->mapFile), place::kHomeForm, place::InteriorCell::Doctor,
                  [this] { SeeDoctor(p_); });
      return;
    }
  p_.Fail("the castle has no hospital");
}

void CastleVisit::Leave() {
  WalkTo({}, true);
}

}  // namespace replay
