#include "battle/damage.h"

#include <algorithm>

#include "common/numeric.h"

namespace battle {

namespace {

int32_t ReseededVariation(common::Module& m, int32_t n) {
  m.random.Reseed(m.machine.Timer());
  return m.random.Variation(n);
}

// floor(random x intelligence / 3), exactly: the seed over 2^24 times the Intelligence, divided
// by 3, floored also below zero.
int64_t ThirdOfIntelligenceVariation(common::Module& m, int16_t intelligence) {
  m.random.Reseed(m.machine.Timer());
  m.random.Next();
  const int64_t numerator = static_cast<int64_t>(m.random.Seed()) * intelligence;
  const int64_t denominator = int64_t{3} << 24;
  const int64_t quotient = numerator / denominator;
  return numerator % denominator < 0 ? quotient - 1 : quotient;
}

// The sums are made in 32 bits and the result saturated, so that no blow near the 16-bit limit
// wraps into its opposite.
int16_t Damage(int64_t a, int64_t b) {
  return common::Saturate16(std::max<int64_t>(a - b, 0));
}

}  // namespace

int16_t PhysDamage(common::Module& m, const BattleState& b, int16_t attack, int16_t defence) {
  int64_t a = ReseededVariation(m, 10) + int64_t{attack};
  const bool memberActs = b.BattleTurn <= m.PartySize;
  if (memberActs && FlagSet(b.MemberBoost, b.BattleTurn)) a += 10;
  int64_t d = ReseededVariation(m, 6) + int64_t{defence};
  if (!memberActs && FlagSet(b.MemberShield, b.AttackedSlot)) d += 10;
  return Damage(a, d);
}

int16_t MagicDamage(common::Module& m, int16_t power, int16_t defence) {
  const int64_t a = ThirdOfIntelligenceVariation(m, m.LoadedMember.Intelligence) + power;
  const int64_t d = ReseededVariation(m, 6) + int64_t{defence};
  return Damage(a, d);
}

int16_t HitTest(common::Module& m, const BattleState& b, int16_t a, int16_t bValue) {
  const int32_t r1 = ReseededVariation(m, 10);
  const int32_t r2 = ReseededVariation(m, 10);
  int64_t sideA = int64_t{a} + r1;
  const int64_t sideB = int64_t{bValue} + r2;
  if (FlagSet(b.MemberQuicken, b.BattleTurn)) sideA += 20;
  return sideB < sideA ? 1 : 0;
}

int16_t MagicPower(int16_t intelligence) {
  return common::RealToInt16(intelligence / 3.0);
}

}  // namespace battle
