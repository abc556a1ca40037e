// The character table "Init.DAT" and the lookups that combine it with the PartyLine.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/module.h"

namespace common {

void LoadCharacterTable(Module& m);
// The name of party slot k; beyond the six slots (the battle's turn during the enemies' phase)
// the enemy group's name.
void LoadMemberName(Module& m, int16_t k, std::string_view enemyName = {});
void CountParty(Module& m);
void LoadEffectSprite(Module& m);

}  // namespace common
