/*
 * Plays the doctor's and the priest's services by key script and reads the members' files back to
 * see who paid and who was healed. The doctor heals the living for one gold a missing point, the
 * priest revives one chosen dead member at a price by level; both take the leader's gold. Refusals
 * are checked by a script that runs out while the answer is on the screen, with the files compared
 * before and after.
 */
#include "place/doctor_priest.h"

#include <gtest/gtest.h>

#include "tests/common/game_fixture.h"
#include "tests/place/place_fixture.h"

namespace place_test {
namespace {

// Sets the points alone; level, gold and the rest keep the defaults of Member, so a test that
// depends on them sets them itself.
Member Hurt(int16_t character, int16_t hp, int16_t maxHP, int16_t ap, int16_t maxAP) {
  Member m{character};
  m.HP = hp;
  m.MaxHP = maxHP;
  m.AP = ap;
  m.MaxAP = maxAP;
  return m;
}

class ServiceTest : public PlaceTest {
 protected:
  TestPlace& Serving(const std::vector<Member>& party, std::string_view keys) {
    WriteParty(party);
    TestPlace& p = Start(keys);
    p.Walker = {0, 54, 130, 160};
    return p;
  }
};

TEST_F(ServiceTest, TheDoctorsPriceIsThePointsTheLivingMembersLack) {
  struct Case {
    const char* what;
    std::vector<Member> party;
    int32_t price;
  };
  // The first price is (30 - 5) + (10 - 0) = 35. Character 0 marks an empty slot and ends the sum,
  // so 1 is left and the third member's 29 missing HP do not count. The largest sum, 32766 + 32767
  // = 65533, needs more than a signed 16-bit value. 40 of 30 HP adds 0, not -10.
  const Case cases[] = {
      {"5 of 30 HP and 0 of 10 AP", {Hurt(1, 5, 30, 0, 10)}, 35},
      {"a member at full values adds 0", {Hurt(1, 5, 30, 0, 10), Hurt(2, 30, 30, 10, 10)}, 35},
      {"the dead are not healed", {Hurt(1, 30, 30, 10, 10), Hurt(2, 0, 30, 0, 10)}, 0},
      {"up to the first empty slot", {Hurt(1, 29, 30, 10, 10), {0}, Hurt(3, 0 + 1, 30, 10, 10)}, 1},
      {"beyond 16 bits", {Hurt(1, 1, 32767, 0, 32767)}, 65533},
      {"points above the maximum never pay", {Hurt(1, 40, 30, 10, 10)}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestPlace& p = Serving(c.party, "");
    EXPECT_EQ(place::DoctorsPrice(p), c.price);
  }
}

TEST_F(ServiceTest, TheDoctorHealsTheLivingForTheirPriceAndNeverRevives) {
  Member leader = Hurt(1, 5, 30, 0, 10);
  leader.Gold = 45;  // 35 for the leader, 10 for the second member
  // 45 gold is exactly the price: the 30 HP and 8 AP the dead third member lacks are not charged.
  TestPlace& p =
      Serving({leader, Hurt(2, 20, 30, 10, 10), Hurt(3, 0, 30, 2, 10)}, "enter enter enter");
  fixture::RewriteLog rewrites(folder.Path());
  EXPECT_TRUE(Runs([&] { place::HealParty(p); }));
  EXPECT_EQ(ReadMember(1).HP, 30);
  EXPECT_EQ(ReadMember(1).AP, 10);
  EXPECT_EQ(ReadMember(1).Gold, 0);
  EXPECT_EQ(ReadMember(2).HP, 30);
  EXPECT_EQ(ReadMember(3).HP, 0);
  EXPECT_EQ(ReadMember(3).AP, 2);
  // The gold first (what the player gives up), then every member's health.
  const auto names = rewrites.Take();
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[0], "Game1.SAV");
  EXPECT_EQ(names[1], "Stem11.SAV");
  EXPECT_EQ(names.back(), "Stem31.SAV");  // every used slot is written, the dead unchanged
  // Once for the gold, once for the health.
  EXPECT_EQ(std::count(names.begin(), names.end(), "Stem11.SAV"), 2);
}

TEST_F(ServiceTest, TheDoctorTakesNothingWhenRefusedOrNotNeeded) {
  struct Case {
    const char* what;
    std::vector<Member> party;
    const char* keys;  // the run ends while the line is shown
    const char* line;
    int x, y;
  };
  Member poor = Hurt(1, 5, 30, 0, 10);
  // One short of the price of 35.
  poor.Gold = 34;
  const Case cases[] = {
      {"too little gold", {poor}, "enter enter", "!!!NOT ENOUGH GOLD!!!", 72, 172},
      {"no thanks",
       {Hurt(1, 5, 30, 0, 10)},
       "enter down enter",
       "It will cost you 35 Gold.",
       12,
       22},
      {"all living at full values",
       {Hurt(1, 30, 30, 10, 10), Hurt(2, 0, 30, 0, 10)},
       "enter",
       "!!!YOU DON'T REQUIRE MY SERVICES!!!",
       22,
       172},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestPlace& p = Serving(c.party, c.keys);
    // Read after Serving, which writes the party anew for each case.
    const std::string leader = Read("Stem11.SAV");
    Runs([&] { place::HealParty(p); });
    EXPECT_TRUE(ShowsText(c.line, c.x, c.y));
    EXPECT_EQ(Read("Stem11.SAV"), leader);
  }
}

TEST_F(ServiceTest, ThePriestRevivesWithFullHpForTenGoldALevelAndAsksAgain) {
  Member leader{1};
  // Ten gold for each of the dead member's 7 levels is 70, all the leader has.
  leader.Gold = 70;
  Member dead = Hurt(2, 0, 30, 3, 10);
  dead.Level = 7;
  // The greeting, the second member, "Give the donation.", the key, then space ends it.
  TestPlace& p = Serving({leader, dead}, "enter right enter enter enter space");
  fixture::RewriteLog rewrites(folder.Path());
  EXPECT_TRUE(Runs([&] { place::ReviveMember(p); }));
  EXPECT_EQ(ReadMember(2).HP, 30);
  EXPECT_EQ(ReadMember(2).AP, 3);
  EXPECT_EQ(ReadMember(1).Gold, 0);
  EXPECT_EQ(rewrites.Take(),
            (std::vector<std::string>{"Game1.SAV", "Stem11.SAV", "Game1.SAV", "Stem21.SAV"}));
  // Space leaves the second choice of a member by cancelling it; both flags must be back at 0 when
  // ReviveMember returns.
  EXPECT_EQ(p.CancelFlag, 0);
  EXPECT_EQ(p.ReviveMode, 0);
}

TEST_F(ServiceTest, ThePriestTakesNothingWhenRefusedOrCheatedAndOnlyTheDeadCanBeChosen) {
  struct Case {
    const char* what;
    int32_t gold;
    const char* keys;  // the run ends while the line is shown
    const char* line;
    int x, y;
  };
  const Case cases[] = {
      {"the donation asked", 70, "enter right enter text:x", "donation of 70 Gold.", 12, 62},
      {"too little gold", 69, "enter right enter enter", "!!!NOT ENOUGH GOLD!!!", 72, 172},
      {"be cheep", 70, "enter right enter down enter", "revive?", 12, 22},
      // The living leader cannot be chosen: the priest's question stays on the screen.
      {"a living member", 70, "enter enter", "PRIEST:Who shall I", 12, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Member leader{1};
    leader.Gold = c.gold;
    Member dead = Hurt(2, 0, 30, 3, 10);
    dead.Level = 7;
    TestPlace& p = Serving({leader, dead}, c.keys);
    // Both files together cover the leader's gold and the dead member's HP, so neither half of the
    // exchange can happen alone unseen.
    const std::string before = Read("Stem11.SAV") + Read("Stem21.SAV");
    EXPECT_FALSE(Runs([&] { place::ReviveMember(p); }));
    EXPECT_TRUE(ShowsText(c.line, c.x, c.y));
    EXPECT_EQ(Read("Stem11.SAV") + Read("Stem21.SAV"), before);
  }
}

}  // namespace
}  // namespace place_test
