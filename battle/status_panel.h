// The status panel: every living enemy's name and health, every member's name, Hp and Ap, a cross
// over each dead member. It also watches the leader: when the leader has fallen, the battle and
// the visit end on the defeat path, which sends the party home to the leader's castle.
#pragma once

#include <cstdint>
#include <string_view>

#include "battle/battle_state.h"
#include "common/module.h"

namespace battle {

struct HealthWord {
  std::string_view word;
  int16_t colour = 0;
};
// The two letters that tell how enemy hit points h stand against their full m.
HealthWord HealthWordOf(int16_t h, int16_t m);

// Does not return when the leader is dead: it starts "Home.GAM" in place of the program.
void StatusPanel(common::Module& m, BattleState& b);
// The leader saved with 1 HP at the leader's own castle, its PlaceRequest written, and the home
// castle's program started.
[[noreturn]] void DefeatPath(common::Module& m);

}  // namespace battle
