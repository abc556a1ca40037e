#include "battle/battle_abilities.h"

#include "battle/ability_table.h"
#include "battle/battle_screen.h"
#include "battle/choosers.h"
#include "battle/effects.h"
#include "battle/member_attacks.h"
#include "common/keys.h"
#include "common/menu.h"
#include "common/numeric.h"
#include "common/save_slot_files.h"
#include "common/text.h"

namespace battle {

namespace {

constexpr int16_t kCancelEntry = 6;

// The acting member pays for the ability and the MemberFile keeps it at once.
void Pay(common::Module& m, const BattleState& b, const AbilityRecord& ability) {
  m.LoadedMember.AP = common::Saturate16(int32_t{m.LoadedMember.AP} - ability.ApCost);
  common::SaveMember(m, b.BattleTurn);
}

void NotEnoughAp(common::Module& m) {
  m.NothingDone = 1;
  m.UsedName.clear();
  DrawCommandPanel(m);
  common::DrawText(m, "!!!NOT", 132, 115, common::kMessageText);
  common::DrawText(m, "ENOUGH", 132, 125, common::kMessageText);
  common::DrawText(m, "AP!!!", 132, 135, common::kMessageText);
  m.machine.WaitKey();
}

}  // namespace

// The ability chosen from the list used: looked up, its points checked, its target chosen, its
// points paid and its action carried out.
void UseBattleAbility(common::Module& m, BattleState& b) {
  m.UsedName = m.ChosenAbility;
  const std::optional<AbilityRecord> found = LookUpAbility(m, m.ChosenAbility);
  if (!found) {
    m.NothingDone = 1;
    return;
  }
  const AbilityRecord& ability = *found;
  // Points equal to the cost are enough.
  if (m.LoadedMember.AP < ability.ApCost) {
    NotEnoughAp(m);
    return;
  }
  const std::string& kind = ability.AbilityKind;
  if (kind == "I" || kind == "P" || kind == "2") {
    ChooseEnemy(m, b);
    if (m.CancelFlag == 1) return;
    Pay(m, b, ability);
    if (kind == "I") {
      b.MagicAttack = 1;
      MemberAttack(m, b, m.Target);
    } else if (kind == "P") {
      ParalyseEnemy(m, b);
    } else {
      if (ability.Name == "6Str At") b.PowerStrike = 1;
      MultiStrike(m, b, m.Target);
    }
  } else if (kind == "A" || kind == "K") {
    ConfirmAllEnemies(m, b);
    if (b.AllCancelled == 1) return;
    Pay(m, b, ability);
    if (kind == "A") {
      // The one blow of the all-enemies kind that is a weapon's, not magic.
      b.MagicAttack = m.UsedName == "A Slash" ? 0 : 1;
      AttackAllEnemies(m, b);
    } else {
      SlayAllEnemies(m, b);
    }
  } else if (kind == "N") {
    if (ability.Name == "Silence") {
      ChooseEnemy(m, b);
    } else if (ability.Name == "Revive") {
      m.ReviveMode = 1;
      ChooseBattleTarget(m);
      m.ReviveMode = 0;
    } else {
      ChooseBattleTarget(m);
    }
    if (m.CancelFlag == 1) return;
    // The member chooser leaves the target loaded: the actor pays, and the points reach the disk
    // before the effect, so a stop between the two rewrites never heals for nothing.
    common::LoadMember(m, b.BattleTurn);
    Pay(m, b, ability);
    ApplyAbility(m, &b);
    // The effect leaves the target loaded; the turn ends with the actor's record.
    common::LoadMember(m, b.BattleTurn);
  } else if (kind == "E") {
    // "Fly": the command menu ends the battle as an escape.
    Pay(m, b, ability);
  }
}

void BattleAbilityMenu(common::Module& m, BattleState& b) {
  common::DrawText(m, "ABILITY", kNamePoint.x, kNamePoint.y, common::kHeaderText);
  m.AbilityChoice = 0;
  common::PollMenu(m, m.AbilityChoice, 7, [&] {
    for (int16_t i = 0; i <= kCancelEntry; ++i) {
      const std::string_view entry =
          i < kCancelEntry ? std::string_view(m.AbilityNames[i + 1]) : std::string_view("Cancel");
      common::DrawText(m, entry, 132, static_cast<int16_t>(115 + 10 * i),
                       common::MenuEntry(i == m.AbilityChoice));
    }
  });
  if (m.AbilityChoice == kCancelEntry) {
    m.NothingDone = 1;
    return;
  }
  m.ChosenAbility = m.AbilityNames[m.AbilityChoice + 1];
  UseBattleAbility(m, b);
}

}  // namespace battle
