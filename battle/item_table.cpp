/*
 * Finds an item by reading the table afresh on each call, record by record, until a name matches.
 */
#include "battle/item_table.h"

#include "common/text_record.h"

namespace battle {

std::optional<FoundItem> LookUpItem(common::Module& m, std::string_view name) {
  common::RecordReader in(m.machine.Files().Read("Equipmnt.sav"));
  for (int16_t r = 1; r <= 13; ++r) {
    ItemRecord record;
    record.Name = in.ReadString();
    record.Unused1 = in.ReadInt16();
    record.ItemKind = in.ReadString();
    record.Effect = in.ReadString();
    record.Unused2 = in.ReadInt16();
    // Set before the comparison, so a failed search leaves the thirteenth record's Effect here.
    m.EffectStem = record.Effect;
    if (record.Name == name) return FoundItem{std::move(record), static_cast<int16_t>(r - 1)};
  }
  return std::nullopt;
}

}  // namespace battle
