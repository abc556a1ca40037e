#include "battle/enemy_actions.h"

#include <array>
#include <string>

#include "battle/battle_screen.h"
#include "battle/damage.h"
#include "battle/member_attacks.h"
#include "battle/status_panel.h"
#include "common/character_table.h"
#include "common/delay.h"
#include "common/numeric.h"
#include "common/save_slot_files.h"

namespace battle {

namespace {

struct NamedAbility {
  std::string_view name;
  EnemyAbilityRecord record;
};

constexpr std::array<NamedAbility, 21> kEnemyAbilities = {{
    {"Fire", {10, "Fire"}},        {"Punch", {15, "Punch"}},       {"Gbl Bte", {20, "GobBite"}},
    {"Erth Qk", {50, "EarthQua"}}, {"Lightng", {17, "Lightnig"}},  {"Meteor", {30, "Meteor"}},
    {"Canyon", {85, "Canyon"}},    {"Freeze", {40, "Freeze"}},     {"Ice", {15, "Ice"}},
    {"Elc Shk", {33, "Electric"}}, {"Electric", {33, "Electric"}}, {"NinjFlip", {30, "NinjFlip"}},
    {"Nnj Flp", {30, "NinjFlip"}}, {"Wind", {35, "Wind"}},         {"Tornado", {45, "Tornado"}},
    {"Hurrcne", {70, "Hurrican"}}, {"Kick", {20, "Kick"}},         {"Fre Bth", {10, "FireBreh"}},
    {"Ice Bth", {20, "IceBreth"}}, {"Lgt Bth", {30, "LightBre"}},  {"Stf Trw", {13, "Stafftrw"}},
}};

// True when some member of the party still stands. The choice of the attacked member repeats
// until it meets a living one, which with none would never end.
bool AnyMemberAlive(common::Module& m) {
  for (int16_t k = 1; k <= m.PartySize && k <= 6; ++k) {
    common::LoadMember(m, k);
    if (m.LoadedMember.HP != 0) return true;
  }
  return false;
}

enum class Blow { Physical, Magic };

void AttackMember(common::Module& m, BattleState& b, Blow blow, int16_t power) {
  if (!AnyMemberAlive(m)) return;
  do {
    b.AttackedSlot = RandomMember(m, m.PartySize);
    common::LoadMember(m, b.AttackedSlot);
  } while (m.LoadedMember.HP == 0);
  common::MemberRecord& member = m.LoadedMember;
  // The magic's random term takes the Intelligence of the loaded record: the attacked member's.
  const int16_t damage = blow == Blow::Magic ? MagicDamage(m, power, member.Defence)
                                             : PhysDamage(m, b, b.Enemy.Attack, member.Defence);
  member.HP = common::Saturate16(int64_t{member.HP} - damage);
  if (member.HP < 0) member.HP = 0;
  common::SaveMember(m, b.AttackedSlot);
  const Point at = MemberCell(b.AttackedSlot);
  SetEffectPosition(m, at);
  CaptureCell(m, at);
  FrameCell(m, at, kCursorColour);
  if (damage == 0)
    LoadAttackSprite(m, kMissPicture);
  else if (blow == Blow::Magic)
    common::LoadEffectSprite(m);
  else
    LoadAttackSprite(m, kHitPicture);
  DrawFigure(m, at);
  common::Delay(m, 500);
  RestoreCell(m, at);
}

}  // namespace

std::optional<EnemyAbilityRecord> FindEnemyAbility(std::string_view name) {
  for (const NamedAbility& entry : kEnemyAbilities)
    if (entry.name == name) return entry.record;
  return std::nullopt;
}

void EnemiesTurn(common::Module& m, BattleState& b) {
  for (int k = 1; k <= 6; ++k) {
    if (b.EnemyAlive[k] == 0) continue;
    if (b.EnemySkip[k] == 1) {
      b.EnemySkip[k] = 0;
      continue;
    }
    const Point at = EnemyCell(k);
    CaptureCell(m, at);
    FrameCell(m, at, 55);
    common::Delay(m, 500);
    RestoreCell(m, at);
    EnemyTurn(m, b);
    StatusPanel(m, b);
  }
}

void EnemyTurn(common::Module& m, BattleState& b) {
  b.EmptyAbility = 0;
  for (;;) {
    // Two chances in five of an ability, drawn straight from the generator's sequence.
    const int32_t r = m.random.Choose(5);
    if (r >= 4 && b.EmptyAbility == 0) {
      // While enemy 1 lives silenced, no enemy of the group uses an ability.
      if (b.EnemyAlive[1] == 1 && b.EnemySilence[1] == 1) continue;
      EnemyAbility(m, b);
      if (b.EmptyAbility == 1) continue;
      return;
    }
    EnemyPhysAttack(m, b);
    return;
  }
}

void EnemyAbility(common::Module& m, BattleState& b) {
  m.random.Reseed(m.machine.Timer());
  const std::string& name = m.random.Choose(2) == 1 ? b.Enemy.Ability1 : b.Enemy.Ability2;
  if (name.empty()) {
    b.EmptyAbility = 1;
    return;
  }
  // A name the table lacks is no ability: the enemy loses its turn.
  const std::optional<EnemyAbilityRecord> ability = FindEnemyAbility(name);
  if (!ability) return;
  m.EffectStem = ability->effectStem;
  EnemyMagicAttack(m, b, ability->power);
}

void EnemyMagicAttack(common::Module& m, BattleState& b, int16_t power) {
  AttackMember(m, b, Blow::Magic, power);
}

void EnemyPhysAttack(common::Module& m, BattleState& b) {
  AttackMember(m, b, Blow::Physical, 0);
}

int16_t RandomMember(common::Module& m, int16_t n) {
  m.random.Reseed(m.machine.Timer());
  return static_cast<int16_t>(m.random.Choose(n));
}

}  // namespace battle
