#include "place/store_list.h"

#include "common/text_record.h"
#include "place/store_screens.h"

namespace place {

namespace {

constexpr std::string_view kUnavailableName = "--------------------";

size_t ClassCount(EntryForm form) {
  return form == EntryForm::Weapon ? 6 : form == EntryForm::Armour ? 10 : 0;
}

StoreEntry ReadEntry(common::RecordReader& in, EntryForm form, int16_t leaderLevel) {
  StoreEntry e;
  const int32_t minLevel = form == EntryForm::Item ? in.ReadInt16() : in.ReadInt32();
  e.Name = common::FixedWidth(in.ReadString(), StoreEntry::kNameWidth);
  // The price keeps all 32 bits read: cut to 16 bits, a price above 32767 would turn negative
  // and pay the buyer.
  e.Price = in.ReadInt32();
  in.ReadString();
  if (form == EntryForm::Item) {
    for (int i = 0; i < 3; ++i) in.ReadInt16();
  } else {
    e.Strength = in.ReadInt16();
    e.Protection = in.ReadInt16();
    in.ReadInt16();
    for (size_t i = 0; i < ClassCount(form); ++i)
      e.Classes.push_back(common::FixedWidth(in.ReadString(), StoreEntry::kClassWidth));
    if (form == EntryForm::Weapon) e.WeaponKind = in.ReadInt16();
  }
  // A negative price would pay the buyer: such an entry is not for sale, like one above the
  // leader's Level.
  if (minLevel > leaderLevel || e.Price < 0) {
    e.Name = common::FixedWidth(kUnavailableName, StoreEntry::kNameWidth);
    e.Price = 0;
  }
  return e;
}

}  // namespace

bool StoreEntry::Available() const {
  return common::Trimmed(Name) != kUnavailableName;
}

StorePage ReadStoreList(common::Module& m, std::string_view file, EntryForm form) {
  common::RecordReader in(m.machine.Files().Read(file));
  StorePage page;
  for (int k = 1; k <= 13; ++k) page[k] = ReadEntry(in, form, m.LoadedMember.Level);
  return page;
}

std::string StockLine(const StoreEntry& entry) {
  return entry.Name + SignedNumber(entry.Price) + " Gold";
}

int16_t ChooseFromStock(common::Module& m, const StorePage& page, bool pageForm) {
  std::vector<MenuLine> lines;
  for (int k = 1; k <= 13; ++k)
    lines.push_back({StockLine(page[k]), static_cast<int16_t>(32 + 10 * (k - 1))});
  if (pageForm) lines.push_back({"More", 162});
  lines.push_back({"Cancel", 172});
  const int16_t chosen = ChooseLine(m, lines);
  if (chosen < 13) return static_cast<int16_t>(chosen + 1);
  return chosen == 13 && pageForm ? kMoreLine : kCancelLine;
}

}  // namespace place
