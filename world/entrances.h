// The town, manor and harbour entrances of the world, and the lookup of the leader's own castle
// that the defeat path sends the party to.
#pragma once

#include "common/module.h"
#include "world/world_state.h"

namespace world {

// Each returns only when it does not hand over; the sector is then drawn again.
void EnterTown(World& w);
void EnterManor(World& w);
void EnterHarbour(World& w);
void NotEnoughGold(World& w);

// Moves the party onto the castle of the leader (party slot 1 of the PartyLine in memory), saves
// the SlotFile and writes the castle's PlaceRequest; with no castle of the leader, nothing changes.
void FindHomeManor(common::Module& m);

}  // namespace world
