#include "battle/effects.h"

#include <algorithm>
#include <string_view>

#include "battle/battle_screen.h"
#include "battle/status_panel.h"
#include "common/character_table.h"
#include "common/delay.h"
#include "common/party_pictures.h"
#include "common/save_slot_files.h"

namespace battle {

namespace {

struct Amount {
  std::string_view name;
  int16_t amount;
};

// The effects are keyed on the name: any other name does nothing but show its picture.
template <size_t N>
int16_t AmountOf(const Amount (&table)[N], std::string_view name) {
  for (const Amount& entry : table)
    if (entry.name == name) return entry.amount;
  return 0;
}

constexpr Amount kAbilityHealing[] = {{"H Restr", 100}, {"Cure", 50}, {"Heal", 25}};
constexpr Amount kItemHealing[] = {{"Hlg S", 90}, {"Hlg W", 60}, {"Herb", 30}};
constexpr Amount kItemRestoring[] = {{"Rcv R", 85}, {"Rcv F", 50}, {"Elixr", 20}};

// In 32 bits, so a member near the 16-bit limit is healed up to the maximum, never wrapped.
int16_t Raised(int16_t value, int16_t amount, int16_t maximum) {
  return static_cast<int16_t>(std::min<int32_t>(int32_t{value} + amount, maximum));
}

bool OfTheParty(const common::Module& m, int16_t slot) {
  return slot >= 1 && slot <= m.PartySize;
}

void SetFlag(EnemyTable& table, int16_t slot) {
  if (EnemyTable::Holds(slot)) table[slot] = 1;
}

// The target's hit points raised by the amount up to MaxHP (all of them for a revival), written
// to its MemberFile at once. For "Silence" the Target is an enemy: the member of that slot is
// rewritten unchanged.
void HealTarget(common::Module& m, int16_t amount, bool revive) {
  if (!OfTheParty(m, m.Target)) return;
  common::LoadMember(m, m.Target);
  common::MemberRecord& member = m.LoadedMember;
  if (revive) {
    member.HP = member.MaxHP;
    m.ReviveMode = 0;
  }
  member.HP = Raised(member.HP, amount, member.MaxHP);
  common::SaveMember(m, m.Target);
}

void ShowEffect(common::Module& m, BattleState* battle, bool statusPanel) {
  const Point at = EffectPoint(m);
  DrawFigure(m, at);
  common::Delay(m, 250);
  RestoreCell(m, at);
  if (statusPanel && battle) StatusPanel(m, *battle);
  // A revived member loses its cross.
  common::DrawPartyRight(m);
}

}  // namespace

void ApplyAbility(common::Module& m, BattleState* battle) {
  const std::string& name = m.UsedName;
  HealTarget(m, AmountOf(kAbilityHealing, name), name == "Revive");
  if (battle) {
    const bool ofTheParty = OfTheParty(m, m.Target);
    if (name == "Boost" && ofTheParty) SetFlag(battle->MemberBoost, m.Target);
    if (name == "Shield" && ofTheParty) SetFlag(battle->MemberShield, m.Target);
    if (name == "Quicken" && ofTheParty) SetFlag(battle->MemberQuicken, m.Target);
    // Only enemy 1 can be silenced, and only while it lives.
    if (name == "Silence" && m.Target == 1 && battle->EnemyAlive[1] == 1)
      battle->EnemySilence[1] = 1;
  }
  common::LoadEffectSprite(m);
  ShowEffect(m, battle, false);
}

void ApplyItem(common::Module& m, BattleState* battle) {
  // The item given up reaches the disk before what it gives the member: a stop between the
  // rewrites never leaves the member healed and the item still in hand.
  common::SaveItems(m);
  const std::string& name = m.ChosenItem;
  if (name == "Rev M" && OfTheParty(m, m.Target)) m.EffectStem = "Revive";
  HealTarget(m, AmountOf(kItemHealing, name), name == "Rev M");
  if (!name.empty() && (name[0] == 'R' || name[0] == 'E')) {
    const int16_t ap = AmountOf(kItemRestoring, name);
    if (OfTheParty(m, m.Target)) {
      common::LoadMember(m, m.Target);
      common::MemberRecord& member = m.LoadedMember;
      member.AP = Raised(member.AP, ap, member.MaxAP);
      common::SaveMember(m, m.Target);
    }
  }
  if (battle) {
    const bool ofTheParty = OfTheParty(m, m.Target);
    if (name == "Bst M") {
      m.EffectStem = "Boost";
      if (ofTheParty) SetFlag(battle->MemberBoost, m.Target);
    }
    if (name == "Shd M") {
      m.EffectStem = "Shield";
      if (ofTheParty) SetFlag(battle->MemberShield, m.Target);
    }
  }
  common::LoadEffectSprite(m);
  ShowEffect(m, battle, m.FieldUse == 0);
}

}  // namespace battle
