// The character table "Init.DAT" and the lookups that combine it with the PartyLine.
#pragma once

#include <cstdint>

#include "common/module.h"

namespace common {

void LoadCharacterTable(Module& m);
void LoadMemberName(Module& m, int16_t k);
void CountParty(Module& m);
void LoadEffectSprite(Module& m);

}  // namespace common
