// The state of the battles, held by the programs that fight (the world and the dungeon): present
// whether or not a battle runs, and at rest outside one (BattleTurn 1, BattlePhase 0, GroupSize 0,
// the six cleared arrays 0). The choosers' fields (Target, CancelFlag, MenuChoice, UsedName,
// NothingDone...) live in the ChoiceState that the party menus share.
#pragma once

#include <cstdint>
#include <string>

#include "common/module.h"
#include "common/table.h"

namespace battle {

// One kind of enemy, as the enemy files hold it: 13 items. The rewards are read in 32 bits, so a
// boss may pay more than a 16-bit number holds.
struct EnemyRecord {
  std::string Name;
  int16_t Level = 0, Unused1 = 0, Attack = 0, Agility = 0, Defence = 0, MaxHP = 0, Unused2 = 0;
  std::string Picture, Ability1, Ability2;
  int32_t Exp = 0, Gold = 0;
};

// The enemy of the battle, shared by every enemy of it; they differ only in their hit points.
struct EnemyGroup {
  std::string Name;
  int16_t Attack = 0, Agility = 0, Defence = 0;
  std::string Ability1, Ability2;
  // 32 bits: six enemies' rewards must never wrap into a loss.
  int32_t ExpReward = 0, GoldReward = 0;
};

using EnemyTable = common::Table<int16_t, 1, 6>;

// (70, 10)-(130, 100), both corners included: 61 x 91 pixels after the 4-byte block header.
inline constexpr size_t kEnemyAreaBytes = 4 + 61 * 91;

struct BattleState {
  // The party slot whose turn it is; PartySize + 1 in the EnemyPhase. Every program that fights
  // sets it to 1 when it starts, so a new state starts there too.
  int16_t BattleTurn = 1;
  int16_t BattlePhase = 0;  // 0 the party escaped, 1 the enemies act next, 2 every enemy is dead
  int16_t GroupSize = 0;
  EnemyGroup Enemy;

  // The BattleArrays.
  EnemyTable EnemyAlive, EnemyHP, EnemyMaxHP, EnemySkip;
  EnemyTable MemberBoost, MemberShield, MemberQuicken, EnemySilence;

  int16_t AttackedSlot = 0;
  int16_t AllCancelled = 0, Escaped = 0;
  int16_t MagicAttack = 0, PowerStrike = 0, EmptyAbility = 0;

  // The enemy area under the frames of the all-enemies confirmation.
  common::PictureBuffer EnemyAreaSave{kEnemyAreaBytes};

  // The program's start: the state every battle leaves behind.
  void Reset() { *this = BattleState{}; }
  // EnemyAlive, EnemySkip and the four flags, cleared before a battle and after it; the hit
  // points are not: every battle fills them before it starts.
  void ClearArrays() {
    for (EnemyTable* table :
         {&EnemyAlive, &EnemySkip, &MemberBoost, &MemberShield, &MemberQuicken, &EnemySilence})
      table->Fill(0);
  }
};

// A flag of the BattleArrays for a slot: an index outside 1..6 (the enemies' turn of a full
// party) holds no flag.
inline bool FlagSet(const EnemyTable& table, int k) {
  return EnemyTable::Holds(k) && table[k] == 1;
}

}  // namespace battle
