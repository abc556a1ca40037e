#include "party/abilities_menu.h"

#include <string>

#include "common/character_table.h"
#include "common/keys.h"
#include "common/member_choosers.h"
#include "common/menu.h"
#include "common/party_pictures.h"
#include "common/save_slot_files.h"
#include "common/text.h"
#include "party/menu_screens.h"

namespace party {

namespace {

constexpr int16_t kCancel = 6;

void DrawAbilityEntries(common::Module& m) {
  for (int16_t i = 0; i < kCancel; ++i)
    common::DrawText(m, m.AbilityNames[i + 1], 100, static_cast<int16_t>(32 + 10 * i),
                     common::MenuEntry(i == m.AbilityChoice));
  common::DrawText(m, "Cancel", 100, 92, common::MenuEntry(m.AbilityChoice == kCancel));
}

}  // namespace

void AbilitiesMenu(common::Module& m, PartyMenuForm form) {
  m.AbilityChoice = 0;
  // The highlighted ability stays from one use to the next; each use starts again with the
  // choice of the member who acts.
  while (m.AbilityChoice != kCancel) {
    common::TileMenuBackground(m);
    common::CountParty(m);
    common::DrawPartyLeft(m);
    common::ChooseActor(m);
    common::LoadMemberName(m, m.Actor);
    common::DrawText(m, common::Trimmed(m.MemberName), 100, 12, common::kChosenEntry);
    common::LoadAbilityNames(m, m.Actor);
    common::DrawText(m, "ABILITIES", 100, 22, kHeading);
    std::string key;
    do {
      key = common::ReadUpperKey(m.machine);
      m.AbilityChoice = common::MenuStep(m.AbilityChoice, kCancel + 1, key);
      DrawAbilityEntries(m);
    } while (key != common::kEnterKey);
    DrawTargetGrid(m);
    if (m.AbilityChoice != kCancel) {
      m.ChosenAbility = m.AbilityNames[m.AbilityChoice + 1];
      UseAbility(m, form);
    }
  }
}

void UseAbility(common::Module& m, PartyMenuForm /*form*/) {
  // The effects of the abilities are the battle's, which is not built yet: nothing is used.
  common::DrawText(m, "Abilities: not built yet", 100, 102, common::kMessageText);
  m.machine.WaitKey();
}

}  // namespace party
