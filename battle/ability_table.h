// The AbilityTable "Ability.sav": what each ability costs and does, and the picture it shows. The
// battle's abilities and the party menu's abilities outside battle look their names up here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/module.h"

namespace battle {

struct AbilityRecord {
  std::string Name;
  int16_t ApCost = 0;
  int16_t Unused = 0;
  std::string AbilityKind;  // one letter: "I", "P", "2", "N", "A", "K", "E"
  std::string Effect;       // the stem of the effect picture
};

// The first of the table's first 49 records whose Name is exactly the name. Every record read
// leaves its Effect in EffectStem, as the game's lookup did. A name the table does not hold (or
// holds only further down) is no ability: nothing, where the game went on with the last record
// read and so paid and used an ability of another name.
std::optional<AbilityRecord> LookUpAbility(common::Module& m, std::string_view name);

}  // namespace battle
