// The save slot's files: "clip.brd" names the slot in play; the SlotFile holds the PartyLine and
// the WorldPosition, a MemberFile each character's record, the ItemFile the inventory, an
// AbilityFile each character's six ability names. Every routine reads "clip.brd" anew.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/module.h"
#include "common/text_record.h"

namespace common {

int16_t ReadSlotNumber(Module& m);
// stem + the slot's decimal digits + ".SAV": how every per-slot file is named.
std::string PerSlotFileName(std::string_view stem, int16_t slot);
// "Game" + slot + ".SAV" for the slot in play.
std::string SlotFileName(Module& m);
// Line 1 of the SlotFile into the PartyLine. A CharacterNumber outside 0..17 names no character
// and stops the program with "Subscript out of range".
void ReadPartyLine(Module& m);
// A CharacterNumber read from a file: 0 (an empty party slot) or 1..17; anything else stops the
// program with "Subscript out of range".
int16_t CheckedCharacterNumber(int16_t value);

void LoadItems(Module& m);
void SaveItems(Module& m);
void LoadGame(Module& m);
void SaveGame(Module& m);
// The 15 items of a MemberFile, in the file's order.
MemberRecord ReadMemberRecord(RecordReader& in);
// The one line of a MemberFile holding r.
std::string MemberRecordText(const MemberRecord& r);
void LoadMember(Module& m, int16_t k);
void SaveMember(Module& m, int16_t k);
void LoadAbilityNames(Module& m, int16_t k);

// The stem of a character's AbilityFile ("GuardA" for character 1); "Subscript out of range"
// outside 1..17.
std::string_view AbilityFileStem(int16_t characterNumber);

}  // namespace common
