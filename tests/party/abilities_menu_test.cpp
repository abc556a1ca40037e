#include "party/abilities_menu.h"

#include <gtest/gtest.h>

#include "tests/common/game_fixture.h"
#include "tests/party/party_fixture.h"
#include "tests/support/screen_text.h"

namespace party_test {
namespace {

using party::PartyMenuForm;

class AbilitiesMenuTest : public PartyTest {};

TEST_F(AbilitiesMenuTest, OnlyHealingAndRevivalWorkOutsideBattleAndPointsAreCheckedFirst) {
  struct Case {
    const char* ability;
    int16_t ap;
    const char* message;
  };
  const Case cases[] = {
      {"Boost", 5, "!!!NOT USABLE!!!"},       // a support ability for battles only
      {"Fire", 5, "!!!NOT USABLE!!!"},        // an attack
      {"Silence", 5, "!!!NOT ENOUGH AP!!!"},  // refused either way: the points come first
      {"Cure", 5, "!!!NOT ENOUGH AP!!!"},     // costs 6
      {"Rest", 99, "!!!NOT USABLE!!!"},       // not in the table
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ability);
    WriteParty({{1, 40, 60, c.ap, 99}});
    common::Module& m = Start("");
    m.Actor = 1;
    m.ChosenAbility = c.ability;
    EXPECT_FALSE(Runs([&] { party::UseAbility(m, PartyMenuForm::World(battle)); }));
    EXPECT_TRUE(ShowsText(c.message, 100, 102, 150));
    EXPECT_EQ(MemberOnDisk(1).AP, c.ap);
    EXPECT_EQ(MemberOnDisk(1).HP, 40);
  }
}

TEST_F(AbilitiesMenuTest, HealingPaysTheActorsPointsAndHealsTheTargetUpToItsMaximum) {
  struct Case {
    int16_t ap, targetHp, expectedAp, expectedHp;
  };
  for (const Case& c : {Case{5, 50, 2, 60}, Case{3, 20, 0, 45}}) {
    SCOPED_TRACE(c.ap);
    WriteParty({{1, 40, 60, c.ap, 10}, {2, c.targetHp}});
    // The leader acts, Heal on the second member; then the leader again, and Cancel.
    common::Module& m = Start("enter enter right enter enter up enter");
    party::AbilitiesMenu(m, PartyMenuForm::World(battle));
    EXPECT_TRUE(Backend().ScriptUsedUp());
    EXPECT_EQ(m.AbilityChoice, 6);
    EXPECT_EQ(MemberOnDisk(1).AP, c.expectedAp);
    EXPECT_EQ(MemberOnDisk(1).HP, 40);
    EXPECT_EQ(MemberOnDisk(2).HP, c.expectedHp);
    EXPECT_TRUE(ShowsText("Name1", 100, 12, 30));
    EXPECT_TRUE(ShowsText("ABILITIES", 100, 22, 29));
    EXPECT_TRUE(ShowsText("Heal", 100, 32, 190));
    EXPECT_TRUE(ShowsText("Cancel", 100, 92, 30));
  }
}

TEST_F(AbilitiesMenuTest, TheActorsPointsAreWrittenBeforeTheMemberTheAbilityHealed) {
  WriteParty({{1, 40, 60, 5, 10}, {2, 20}});
  // The leader's Heal on the second member; the run ends at the next choice of the actor.
  common::Module& m = Start("enter enter right enter");
  fixture::RewriteLog rewrites(folder.Path());
  EXPECT_FALSE(Runs([&] { party::AbilitiesMenu(m, PartyMenuForm::World(battle)); }));
  EXPECT_EQ(rewrites.Take(),
            (std::vector<std::string>{"Game1.SAV", "Stem11.SAV", "Game1.SAV", "Stem21.SAV"}));
  EXPECT_EQ(MemberOnDisk(1).AP, 2);
  EXPECT_EQ(MemberOnDisk(2).HP, 45);
}

TEST_F(AbilitiesMenuTest, ReviveOffersOnlyTheDeadAndACancelCostsNothing) {
  WriteParty({{1, 40, 60, 10, 10}, {2, 0}});
  // Revive: the living leader refused, the space bar; again (the choice kept), the fallen member.
  common::Module& m =
      Start("enter down down enter enter space enter enter right enter enter up up up enter");
  party::AbilitiesMenu(m, PartyMenuForm::Town());
  EXPECT_TRUE(Backend().ScriptUsedUp());
  EXPECT_EQ(MemberOnDisk(2).HP, 60);
  EXPECT_EQ(MemberOnDisk(1).AP, 2);  // paid once
  EXPECT_EQ(m.ReviveMode, 0);
  EXPECT_EQ(m.CancelFlag, 0);
}

TEST_F(AbilitiesMenuTest, TheHomeCastlePrintsTheActorsNewPointsInTheTopLeftCorner) {
  for (bool home : {true, false}) {
    SCOPED_TRACE(home ? "home castle" : "town");
    WriteParty({{1, 40, 60, 5, 10}});
    common::Module& m = Start("enter enter enter enter up enter");
    party::AbilitiesMenu(m, home ? PartyMenuForm::Home() : PartyMenuForm::Town());
    EXPECT_EQ(MemberOnDisk(1).AP, 2);
    // The figures stay above the menu's background, which starts at row 10 of the pixels.
    EXPECT_EQ(testing_support::ShowsCharacters(Screen(), " 2 ", 1, 1, 14), home);
  }
}

}  // namespace
}  // namespace party_test
