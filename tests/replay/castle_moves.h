// A visit to the hero's castle as a player makes it: from screen 7 at the gate over the castle's
// nine screens to its doctor when the party is hurt, and out again by the gate. The ways are
// found on the castle's own screens with the castle walker's rules.
#pragma once

#include <array>
#include <string>

#include "tests/replay/grid_routes.h"
#include "tests/replay/player.h"

namespace replay {

class CastleVisit {
 public:
  // At the castle program's first key: screen 7, cell 54.
  explicit CastleVisit(Player& p);
  void Heal();
  // Out by the gate: the world program starts.
  void Leave();

 private:
  struct Place {
    int screen, cell;
    auto operator<=>(const Place&) const = default;
  };
  void WalkTo(Place goal, bool out);

  Player& p_;
  std::string caption_, stem_;
  std::array<ScreenMap, 9> screens_;
  Place at_{7, 54};
};

}  // namespace replay
