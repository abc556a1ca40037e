// The place tables: "Town.DAT" (11 towns), "Manor.DAT" (17 castles, one a character), "Harbour.dat"
// (16 harbours) and "Cave.DAT" (a record count, then 13 dungeons). A lookup reads the records in
// file order up to the table's count and stops at the first that matches; when none matches, the
// last record read stays in effect.
#pragma once

#include <cstdint>
#include <optional>

#include "world/world_state.h"

namespace world {

// Each sets the World's record of its table from the entry at the WorldPosition.
void FindTown(World& w);
void FindManor(World& w);
void FindHarbour(World& w);
void FindDungeon(World& w);

// The castle whose OwnerNumber is the given character, if the table has one.
std::optional<ManorRecord> FindOwnedManor(common::Module& m, int16_t owner);

}  // namespace world
