#include "battle/rewards.h"

#include "common/text.h"

namespace battle {

void BattleRewards(common::Module& m, const BattleState& /*b*/) {
  // The rewards and levels are not built yet: the victory says so and pays nothing.
  common::DrawText(m, "Rewards are not", 100, 25, 8, 0, 27, 0, 0);
  common::DrawText(m, "built yet.", 100, 35, 8, 0, 27, 0, 0);
  m.machine.WaitKey();
}

}  // namespace battle
