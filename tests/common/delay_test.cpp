#include "common/delay.h"

#include <gtest/gtest.h>

#include "tests/common/game_fixture.h"

namespace {

class DelayTest : public fixture::GameFolderTest {};

TEST_F(DelayTest, FirstCallCalibratesWithoutWaitingWhateverItAsks) {
  common::Delay(m, 500);
  EXPECT_NE(m.Passes, 0);
  EXPECT_EQ(m.TickSeen, 256);
  EXPECT_TRUE(backend.Waits().empty());
  const int32_t passes = m.Passes;
  common::Delay(m, 0);  // calibrated once: this one only returns
  EXPECT_EQ(m.Passes, passes);
  EXPECT_TRUE(backend.Waits().empty());
}

TEST_F(DelayTest, WaitLastsOneTickPerFiftyFourMilliseconds) {
  common::Delay(m, 0);
  const double start = machine.Timer();
  for (int16_t ms : {50, 100, 250, 500, 2500, 4000}) common::Delay(m, ms);
  const auto& waits = backend.Waits();
  ASSERT_EQ(waits.size(), 6u);
  const double lengths[] = {50, 100, 250, 500, 2500, 4000};
  for (size_t i = 0; i < 6; ++i)
    EXPECT_NEAR(waits[i], lengths[i] * 54.9254 / 54, 1e-4) << lengths[i];
  // The pauses move the machine's clock, so the tick count goes on as the game sees it.
  EXPECT_NEAR(machine.Timer() - start, 7400 * 54.9254 / 54 / 1000, 0.06);
}

TEST_F(DelayTest, WaitMakesFloorOfMsTimesPassesOverFiftyFourPasses) {
  // A pass is a nanosecond of the clock: with 1000 of them to a tick, 50 ms make 925 passes
  // and 500 ms 9259; below 54 passes nothing is waited.
  m.Passes = 1000;
  common::Delay(m, 50);
  common::Delay(m, 500);
  m.Passes = 1;
  common::Delay(m, 53);
  const auto& waits = backend.Waits();
  ASSERT_EQ(waits.size(), 2u);
  EXPECT_NEAR(waits[0], 925e-6, 1e-12);
  EXPECT_NEAR(waits[1], 9259e-6, 1e-12);
}

TEST_F(DelayTest, LongestPauseOnAFastMachineDoesNotOverflow) {
  m.Passes = 2'000'000'000;
  common::Delay(m, 4000);
  ASSERT_EQ(backend.Waits().size(), 1u);
  EXPECT_NEAR(backend.Waits()[0], 4000.0 * 2e9 / 54 / 1e6, 1e-3);
}

}  // namespace
