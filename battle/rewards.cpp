#include "battle/rewards.h"

#include <cmath>
#include <string>

#include "common/character_table.h"
#include "common/numeric.h"
#include "common/save_slot_files.h"
#include "common/text.h"

namespace battle {

namespace {

constexpr int16_t kRewardColour = 27;

// A number that is not negative is written with a blank before it: "Gained: 150 EXP."
std::string Signed(int32_t value) {
  return (value >= 0 ? " " : "") + std::to_string(value);
}

void DrawReward(common::Module& m, const std::string& text, int16_t y) {
  common::DrawText(m, text, 100, y, 8, 0, kRewardColour, 0, 0);
}

struct LevelBand {
  int16_t base;
  float factor;
  int32_t hpRange, statRange;
};

// By the Level just reached.
LevelBand BandOf(int16_t level) {
  if (level >= 21) return {50, 1.6f, 23, 21};
  if (level >= 16) return {40, 1.7f, 19, 17};
  if (level >= 11) return {30, 1.8f, 15, 13};
  if (level >= 6) return {20, 1.9f, 11, 9};
  return {10, 2.0f, 7, 5};
}

int16_t Plus(int16_t value, int64_t amount) {
  return common::Saturate16(int64_t{value} + amount);
}

}  // namespace

int32_t ScaledNextExp(int32_t nextExp, float factor) {
  // factor = significand x 2^(exponent - 24), the significand a 24-bit integer: the product is
  // exact in 64 bits, and the shift back rounds it.
  int exponent = 0;
  const double fraction = std::frexp(static_cast<double>(factor), &exponent);
  const int64_t significand = static_cast<int64_t>(std::ldexp(fraction, 24));
  const int64_t product = int64_t{nextExp} * significand;
  const int shift = 24 - exponent;
  if (shift <= 0) return common::Saturate32(product << -shift);
  const int64_t whole = product >> shift;  // floored, also below zero
  const int64_t rest = product - (whole << shift);
  const int64_t half = int64_t{1} << (shift - 1);
  const bool up = rest > half || (rest == half && (whole & 1) != 0);
  return common::Saturate32(whole + (up ? 1 : 0));
}

void LevelUp(common::Module& m) {
  common::MemberRecord& member = m.LoadedMember;
  for (;;) {
    member.Level = Plus(member.Level, 1);
    const LevelBand band = BandOf(member.Level);
    // Straight from the generator's sequence, the HP draw first.
    const int32_t h = m.random.Variation(band.hpRange);
    const int32_t g = m.random.Variation(band.statRange);
    const int32_t before = member.NextExp;
    member.NextExp = ScaledNextExp(member.NextExp, band.factor);
    member.Intelligence = Plus(member.Intelligence, g);
    member.Agility = Plus(member.Agility, g);
    member.MaxHP = Plus(member.MaxHP, int64_t{band.base} + h);
    member.MaxAP = Plus(member.MaxAP, int64_t{band.base} + g);
    member.HP = member.MaxHP;
    member.AP = member.MaxAP;
    // A NextExp that no longer rises (at the 32-bit end, or never above 0 in a damaged file)
    // would raise levels for ever.
    if (member.Exp < member.NextExp || member.NextExp <= before) return;
  }
}

void BattleRewards(common::Module& m, const BattleState& b) {
  common::ReadPartyLine(m);
  const common::Table<int16_t, 1, 6> party = m.PartyLine;
  DrawReward(m, "Gained:" + Signed(b.Enemy.ExpReward) + " EXP.", 25);
  DrawReward(m, "Gained:" + Signed(b.Enemy.GoldReward) + " Gold.", 35);
  m.machine.WaitKey();
  // The party's gold is the leader's; the sums stay within 32 bits.
  common::LoadMember(m, 1);
  m.LoadedMember.Gold = common::Saturate32(int64_t{m.LoadedMember.Gold} + b.Enemy.GoldReward);
  common::SaveMember(m, 1);
  for (int16_t k = 1; k <= 6; ++k) {
    if (party[k] != 0) {
      common::LoadMember(m, k);
      // The dead get nothing; their record is written back as it was.
      if (m.LoadedMember.HP > 0) {
        common::MemberRecord& member = m.LoadedMember;
        member.Exp = common::Saturate32(int64_t{member.Exp} + b.Enemy.ExpReward);
        if (member.Exp >= member.NextExp) {
          // The Exp won reaches the disk before the key waits: a stop there loses at most the
          // level-up, which the next victory then brings.
          common::SaveMember(m, k);
          common::LoadMemberName(m, k);
          DrawReward(m, m.MemberName, 45);
          DrawReward(m, "gained a level", 55);
          m.machine.WaitKey();
          LevelUp(m);
        }
      }
      common::SaveMember(m, k);
    }
    // Only the glyphs turn black; the victory picture stays round them.
    common::DrawFlatText(m, m.MemberName, 100, 45, 8, 0, 0, 0, 0);
    common::DrawFlatText(m, "gained a level", 100, 55, 8, 0, 0, 0, 0);
  }
}

}  // namespace battle
