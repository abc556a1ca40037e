// The save slot's files: "clip.brd" names the slot in play; the SlotFile holds the PartyLine and
// the WorldPosition, a MemberFile each character's record, the ItemFile the inventory, an
// AbilityFile each character's six ability names. Every routine reads "clip.brd" anew.
#pragma once

#include <cstdint>
#include <string>

#include "common/module.h"

namespace common {

int16_t ReadSlotNumber(Module& m);
// "Game" + slot + ".SAV" and the like for the slot in play.
std::string SlotFileName(Module& m);

void LoadItems(Module& m);
void SaveItems(Module& m);
void LoadGame(Module& m);
void SaveGame(Module& m);
void LoadMember(Module& m, int16_t k);
void SaveMember(Module& m, int16_t k);
void LoadAbilityNames(Module& m, int16_t k);

// The stem of a character's AbilityFile ("GuardA" for character 1).
std::string_view AbilityFileStem(int16_t characterNumber);

}  // namespace common
