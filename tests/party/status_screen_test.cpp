/*
 * Draws the status screen of a two-member party and reads the result back from the picture, then
 * lets a key close it and looks at the state left behind.
 */
#include "party/status_screen.h"

#include <gtest/gtest.h>

#include "tests/party/party_fixture.h"

namespace party_test {
namespace {

class StatusScreenTest : public PartyTest {};

TEST_F(StatusScreenTest, ShowsTheChosenMemberAndTheLeadersGoldUntilAKey) {
  Member leader{1};
  leader.gold = 987654;
  Member second{2, 45, 60, 3, 12};
  second.exp = 1234;
  second.nextExp = 2000;
  second.level = 7;
  second.gold = 5;
  WriteParty({leader, second});
  common::Module& m = Start("right enter");
  EXPECT_FALSE(Runs([&] { party::StatusScreen(m); }));  // waiting for the key
  const std::pair<const char*, int> lines[] = {
      {"Name2 LV:7", 12},      {"HP:45/60", 22},  {"AP:3/12", 32},
      {"EXP:1234/2000", 42},   {"ATTACK:9", 52},  {"DEFENCE:6", 62},
      {"INTELLIGENCE:7", 72},  {"AGILITY:8", 82}, {"WEAPON:Short Sword", 92},
      {"ARMOUR:Leather", 102},
  };
  for (const auto& [text, y] : lines) EXPECT_TRUE(ShowsText(text, 80, y, 150)) << text;
  // The gold is the leader's 987654, past 16 bits, not the shown member's 5.
  EXPECT_TRUE(ShowsText("Gold:987654", 11, 179, 150));
  // The party on the left grid over the menu background.
  EXPECT_EQ(Screen().Point(LeftCell(2).x + 15, LeftCell(2).y + 15), RightColour(2));
  EXPECT_EQ(Screen().Point(250, 150), kMenuTile);

  // The first script ran out while the screen was still up, so leaving it takes a fresh machine
  // and one more key, here x.
  common::Module& done = Start("right enter text:x");
  party::StatusScreen(done);
  EXPECT_EQ(done.Actor, 2);
  EXPECT_EQ(done.LoadedMember.Gold, 987654);  // the leader is loaded again
  EXPECT_TRUE(Backend().ScriptUsedUp());
}

}  // namespace
}  // namespace party_test
