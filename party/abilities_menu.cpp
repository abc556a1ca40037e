#include "party/abilities_menu.h"

#include <optional>
#include <string>
#include <string_view>

#include "battle/ability_table.h"
#include "battle/effects.h"
#include "common/character_table.h"
#include "common/keys.h"
#include "common/member_choosers.h"
#include "common/menu.h"
#include "common/numeric.h"
#include "common/party_pictures.h"
#include "common/save_slot_files.h"
#include "common/text.h"
#include "party/menu_screens.h"

namespace party {

namespace {

constexpr int16_t kCancel = 6;

// Healing and revival: the support abilities whose effect lasts beyond a battle.
bool WorksOutsideBattle(const battle::AbilityRecord& ability) {
  if (ability.AbilityKind != "N") return false;
  for (std::string_view battleOnly : {"Silence", "Boost", "Shield", "Quicken"})
    if (ability.Name == battleOnly) return false;
  return true;
}

void Refuse(common::Module& m, std::string_view message) {
  common::DrawText(m, message, 100, 102, common::kMessageText);
  m.machine.WaitKey();
}

void DrawAbilityEntries(common::Module& m) {
  for (int16_t i = 0; i < kCancel; ++i)
    common::DrawText(m, m.AbilityNames[i + 1], 100, static_cast<int16_t>(32 + 10 * i),
                     common::MenuEntry(i == m.AbilityChoice));
  common::DrawText(m, "Cancel", 100, 92, common::MenuEntry(m.AbilityChoice == kCancel));
}

}  // namespace

void AbilitiesMenu(common::Module& m, const PartyMenuForm& form) {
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
    common::PollMenu(m, m.AbilityChoice, kCancel + 1, [&] { DrawAbilityEntries(m); });
    DrawTargetGrid(m);
    if (m.AbilityChoice != kCancel) {
      m.ChosenAbility = m.AbilityNames[m.AbilityChoice + 1];
      UseAbility(m, form);
    }
  }
}

void UseAbility(common::Module& m, const PartyMenuForm& form) {
  m.UsedName = m.ChosenAbility;
  const std::optional<battle::AbilityRecord> found = battle::LookUpAbility(m, m.ChosenAbility);
  common::LoadMember(m, m.Actor);
  // A name the table does not hold is no ability: refused as one that does not work here.
  if (found && m.LoadedMember.AP < found->ApCost) {
    Refuse(m, "!!!NOT ENOUGH AP!!!");
    return;
  }
  if (!found || !WorksOutsideBattle(*found)) {
    Refuse(m, "!!!NOT USABLE!!!");
    return;
  }
  if (found->Name == "Revive") m.ReviveMode = 1;
  common::ChooseTarget(m);
  if (m.CancelFlag == 1) {
    m.CancelFlag = 0;
    return;
  }
  // The chooser leaves the target loaded; the actor pays, and the points given up are on disk
  // before the member the ability heals, so a stop in between never heals for nothing.
  common::LoadMember(m, m.Actor);
  const int16_t ap = common::Wrap16(int32_t{m.LoadedMember.AP} - found->ApCost);
  m.LoadedMember.AP = ap;
  common::SaveMember(m, m.Actor);
  battle::ApplyAbility(m, form.Battle());
  if (form.PrintsAp()) m.machine.Screen().PrintNumber(1, 1, ap, 14);
}

}  // namespace party
