/*
 * Turns the built-in starting tables into the file names and contents of a new game's save slot. A
 * StartingMember supplies its own file names, its opening MemberRecord and its ability line, while
 * the inventory text is the same for the whole party. Nothing here touches the disk; the functions
 * only return values for a caller to write.
 */
#include "common/start_tables.h"

#include <algorithm>

#include "common/text_record.h"
#include "platform/runtime_error.h"

namespace common {

namespace {

// Every character has its files written once: a number left out or given twice would leave a
// slot with a file missing, which a later new game stops on.
constexpr bool EachCharacterOnce() {
  for (int16_t number = 1; number <= 17; ++number) {
    int found = 0;
    // The comparison adds 1 per matching entry. If number 5 stood in the table twice, found would
    // be 2 and the static_assert below would stop the build.
    for (const StartingMember& m : kStartingMembers) found += m.characterNumber == number;
    if (found != 1) return false;
  }
  return true;
}
static_assert(EachCharacterOnce());

}  // namespace

const StartingMember& StartingMemberOf(int16_t characterNumber) {
  const auto found =
      std::find_if(kStartingMembers.begin(), kStartingMembers.end(),
                   [&](const StartingMember& m) { return m.characterNumber == characterNumber; });
  if (found == kStartingMembers.end()) throw platform::RuntimeError("Subscript out of range");
  // This refers to the table's own entry, not to a copy.
  return *found;
}

std::string StartingMemberFileName(const StartingMember& member, int16_t slot) {
  return std::string(member.stem) + std::to_string(slot) + std::string(member.extension);
}

std::string StartingAbilityFileName(const StartingMember& member, int16_t slot) {
  return std::string(member.abilityStem) + std::to_string(slot) +
         std::string(member.abilityExtension);
}

MemberRecord StartingRecord(const StartingMember& member) {
  MemberRecord r;
  // Current and maximum values start equal, so a member begins with full HP and AP.
  r.HP = r.MaxHP = member.hp;
  r.AP = r.MaxAP = member.ap;
  r.Intelligence = member.intelligence;
  r.Agility = member.agility;
  r.Attack = member.attack;
  r.Defence = member.defence;
  r.Weapon = member.weapon;
  r.Armour = member.armour;
  r.Exp = 0;
  r.Level = 1;
  r.Gold = member.gold;
  r.NextExp = member.nextExp;
  r.WeaponKind = member.weaponKind;
  return r;
}

std::string StartingAbilitiesText(const StartingMember& member) {
  RecordWriter out;
  for (std::string_view name : member.abilities) out.Str(name);
  return out.EndLine().Text();
}

std::string StartingItemsText() {
  RecordWriter out;
  // Names fill the first line and counts the second, in one table order, because LoadItems pairs
  // them by position.
  for (const StartingItem& item : kStartingItems) out.Str(item.name);
  out.EndLine();
  for (const StartingItem& item : kStartingItems) out.Int(item.count);
  return out.EndLine().Text();
}

}  // namespace common
