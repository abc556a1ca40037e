// A battle fought as a player fights it: each member attacks the first enemy still standing, and a
// member badly hurt takes a healing item first while the party has one; a dead member stays so
// until the priest. The battle is over when the victory has been read and the walk is on screen
// again, or when the leader's fall has sent the party home.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/replay/player.h"

namespace replay {

struct BattleReport {
  std::string enemy;  // the name in the first enemy's panel cell
  int enemies = 0;
  bool won = false;     // the victory picture came
  int levelUps = 0;     // members that gained a level
  int healingUsed = 0;  // items used on a member
};

// Called at the battle's first key; returns when the battle is over.
BattleReport FightBattle(Player& p, bool snapshots);

struct FoughtBattle {
  std::string stage;
  int16_t level = 0;  // the leader's before the battle
  BattleReport report;
  bool boss = false;
  bool roaming = false;  // met while the player roams to and fro for a level or for gold
};

// After a step that may meet a battle: fights it when one came, and keeps it in the list (with a
// snapshot of the first few of each stage). False when the party fell and another program runs.
bool FightWhatComes(Player& p, std::vector<FoughtBattle>& battles);

}  // namespace replay
