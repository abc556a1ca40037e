// The state of the battles, held by the programs that fight (the world and the dungeon): present
// whether or not a battle runs, and at rest outside one (BattleTurn 1, BattlePhase 0, GroupSize 0,
// the six cleared arrays 0). The choosers' fields (Target, CancelFlag, MenuChoice, UsedName...)
// live in the ChoiceState that the party menus share.
#pragma once

#include <cstdint>
#include <string>

#include "common/module.h"
#include "common/table.h"

namespace battle {

// One kind of enemy, as the enemy files hold it: 13 items.
struct EnemyRecord {
  std::string Name;
  int16_t Level = 0, Unused1 = 0, Attack = 0, Agility = 0, Defence = 0, MaxHP = 0, Unused2 = 0;
  std::string Picture, Ability1, Ability2;
  int16_t Exp = 0, Gold = 0;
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

struct BattleState {
  int16_t BattleTurn = 0;   // the party slot whose turn it is; PartySize + 1 in the EnemyPhase
  int16_t BattlePhase = 0;  // 0 the party escaped, 1 the enemies act next, 2 every enemy is dead
  int16_t GroupSize = 0;
  EnemyGroup Enemy;

  // The BattleArrays.
  EnemyTable EnemyAlive, EnemyHP, EnemyMaxHP, EnemySkip;
  EnemyTable MemberBoost, MemberShield, MemberQuicken, EnemySilence;

  int16_t AttackedSlot = 0;
  int16_t NothingDone = 0, AllCancelled = 0, Escaped = 0;
  int16_t MagicAttack = 0, PowerStrike = 0, EmptyAbility = 0;

  // The program's start: the state every battle leaves behind.
  void Reset() {
    *this = BattleState{};
    BattleTurn = 1;
  }
};

}  // namespace battle
