// The doctor of a hospital and the priest of a church, in the towns and in the home castle: the
// doctor restores every living member's HP and AP for as many gold as points restored; the
// priest brings one dead member back with full HP for 10 gold a Level.
#pragma once

#include <cstdint>

#include "place/place.h"

namespace place {

// The doctor's price: for the members up to the first empty party slot that are alive, the HP
// and AP they lack. Never below 0.
int32_t DoctorsPrice(common::Module& m);
// Run when the walker bumps into the doctor; serves once and returns.
void HealParty(Place& p);
// Run when the walker bumps into the priest; asks again after every revival or refusal and
// returns when the choice of a member is cancelled.
void ReviveMember(Place& p);

}  // namespace place
