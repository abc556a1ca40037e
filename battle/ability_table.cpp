/*
 * Finds an ability by reading Ability.sav from its start on each call and stopping at the first
 * matching name.
 */
#include "battle/ability_table.h"

#include "common/text_record.h"

namespace battle {

namespace {
constexpr int kLookedUpRecords = 49;
}  // namespace

std::optional<AbilityRecord> LookUpAbility(common::Module& m, std::string_view name) {
  common::RecordReader in(m.machine.Files().Read("Ability.sav"));
  for (int r = 1; r <= kLookedUpRecords && !in.AtEnd(); ++r) {
    AbilityRecord record;
    // The reads follow the record's field order; leaving out even the unused number would shift
    // every later field.
    record.Name = in.ReadString();
    record.ApCost = in.ReadInt16();
    record.Unused = in.ReadInt16();
    record.AbilityKind = in.ReadString();
    record.Effect = in.ReadString();
    m.EffectStem = record.Effect;
    if (record.Name == name) return record;
  }
  return std::nullopt;
}

}  // namespace battle
