#include "battle/member_attacks.h"

#include <array>
#include <string>
#include <string_view>

#include "battle/battle_screen.h"
#include "battle/damage.h"
#include "battle/status_panel.h"
#include "common/character_table.h"
#include "common/delay.h"
#include "common/numeric.h"
#include "common/pictures.h"
#include "common/save_slot_files.h"

namespace battle {

namespace {

using platform::BlockOp;

// The damage of one blow or magic attack on enemy k, taken from its hit points, with the picture
// that shows it loaded.
void StrikeEnemy(common::Module& m, BattleState& b, int k) {
  int16_t damage = 0;
  int16_t kind = kMissPicture;
  if (b.MagicAttack == 1) {
    damage = MagicDamage(m, MagicPower(m.LoadedMember.Intelligence), b.Enemy.Defence);
    b.EnemyHP[k] = common::Saturate16(int64_t{b.EnemyHP[k]} - damage);
    if (damage > 0) {
      common::LoadEffectSprite(m);
      return;
    }
  } else {
    damage = PhysDamage(m, b, m.LoadedMember.Attack, b.Enemy.Defence);
    b.EnemyHP[k] = common::Saturate16(int64_t{b.EnemyHP[k]} - damage);
    const int16_t weaponKind = GetWeaponKind(m, b);
    if (damage > 0) kind = weaponKind;
  }
  LoadAttackSprite(m, kind);
}

// True when enemy k fell: its backdrop tile replaces it.
bool FellIfBeaten(common::Module& m, BattleState& b, int k, Point cell) {
  if (b.EnemyHP[k] > 0) return false;
  b.EnemyHP[k] = 0;
  b.EnemyAlive[k] = 0;
  common::DrawPicture(m, cell.x, cell.y, m.TileBuffer, BlockOp::Copy);
  return true;
}

void RemoveConfirmationFrames(common::Module& m, const BattleState& b) {
  common::DrawPicture(m, 70, 10, b.EnemyAreaSave, BlockOp::Copy);
}

bool Alive(const BattleState& b, int k) {
  return FlagSet(b.EnemyAlive, k);
}

}  // namespace

void MemberAttack(common::Module& m, BattleState& b, int16_t target) {
  if (!Alive(b, target)) return;
  StrikeEnemy(m, b, target);
  const Point at = EffectPoint(m);
  DrawFigure(m, at);
  common::Delay(m, 250);
  b.MagicAttack = 0;
  if (FellIfBeaten(m, b, target, at)) return;
  RestoreCell(m, at);
  StatusPanel(m, b);
}

void MultiStrike(common::Module& m, BattleState& b, int16_t target) {
  if (!Alive(b, target)) return;
  const int16_t attack = m.LoadedMember.Attack, defence = b.Enemy.Defence;
  int64_t total = 2 * int64_t{PhysDamage(m, b, attack, defence)};
  // The six-fold strike drops the first roll and takes six of a second one.
  if (b.PowerStrike == 1) total = 6 * int64_t{PhysDamage(m, b, attack, defence)};
  b.EnemyHP[target] = common::Saturate16(b.EnemyHP[target] - total);
  const int16_t kind = b.PowerStrike == 1 ? kStarPicture : GetWeaponKind(m, b);
  LoadAttackSprite(m, total > 0 ? kind : kMissPicture);
  const Point at = EffectPoint(m);
  const int flashes = b.PowerStrike == 1 ? 6 : 2;
  for (int i = 0; i < flashes; ++i) {
    DrawFigure(m, at);
    common::Delay(m, 250);
    RestoreCell(m, at);
    common::Delay(m, 100);
  }
  FellIfBeaten(m, b, target, at);
  b.PowerStrike = 0;
  StatusPanel(m, b);
}

void AttackAllEnemies(common::Module& m, BattleState& b) {
  RemoveConfirmationFrames(m, b);
  for (int16_t k = 1; k <= 6; ++k) {
    const Point at = EnemyCell(k);
    SetEffectPosition(m, at);
    if (!Alive(b, k)) continue;
    CaptureCell(m, at);
    // The status panel after each surviving enemy leaves another member loaded: every enemy is
    // struck with the actor's own Attack or Intelligence.
    common::LoadMember(m, b.BattleTurn);
    StrikeEnemy(m, b, k);
    DrawFigure(m, at);
    common::Delay(m, 250);
    if (FellIfBeaten(m, b, k, at)) continue;
    RestoreCell(m, at);
    StatusPanel(m, b);
  }
  b.MagicAttack = 0;
  b.BattlePhase = 0;
}

void SlayAllEnemies(common::Module& m, BattleState& b) {
  RemoveConfirmationFrames(m, b);
  for (int16_t k = 1; k <= 6; ++k) {
    const Point at = EnemyCell(k);
    SetEffectPosition(m, at);
    if (!Alive(b, k)) continue;
    // One chance in three, drawn straight from the generator's sequence; the slain enemy keeps
    // the hit points it had.
    const bool slain = m.random.Choose(3) == 1;
    if (slain) b.EnemyAlive[k] = 0;
    CaptureCell(m, at);
    common::LoadEffectSprite(m);
    DrawFigure(m, at);
    common::Delay(m, 250);
    if (slain)
      common::DrawPicture(m, at.x, at.y, m.TileBuffer, BlockOp::Copy);
    else
      RestoreCell(m, at);
    StatusPanel(m, b);
  }
  b.BattlePhase = 0;
}

void ParalyseEnemy(common::Module& m, BattleState& b) {
  if (Alive(b, m.Target)) {
    // The picture stays on the enemy until the next cycle draws the screen anew.
    common::LoadEffectSprite(m);
    DrawFigure(m, EffectPoint(m));
    b.EnemySkip[m.Target] = 1;
    StatusPanel(m, b);
  }
  b.BattlePhase = 0;
}

void LoadAttackSprite(common::Module& m, int16_t kind) {
  static constexpr std::array<std::string_view, 11> kStems = {
      "Hit",     "Miss",    "Axeatt",   "SwdAtt",   "StarAtt", "StaffAtt",
      "Clawatt", "MaceAtt", "LandSAtt", "Arrowatt", "WandAtt"};
  // A weapon bought from a stock list may carry any kind: one the table lacks strikes as a hit.
  if (kind < 1 || kind > 11) kind = kHitPicture;
  const std::string stem(kStems[static_cast<size_t>(kind - 1)]);
  common::LoadPicture(m, stem + ".SPR", m.FigurePicture);
  common::LoadPicture(m, stem + ".MSK", m.FigureMask);
}

int16_t GetWeaponKind(common::Module& m, const BattleState& b) {
  common::LoadMember(m, b.BattleTurn);
  return m.LoadedMember.WeaponKind;
}

}  // namespace battle
