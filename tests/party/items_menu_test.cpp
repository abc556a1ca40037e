#include "party/items_menu.h"

#include <gtest/gtest.h>

#include "common/save_slot_files.h"
#include "tests/common/game_fixture.h"
#include "tests/party/party_fixture.h"

namespace party_test {
namespace {

using party::PartyMenuForm;

class ItemsMenuTest : public PartyTest {};

TEST_F(ItemsMenuTest, OnlyTheFirstSevenSlotsAndCancelCanBeHighlighted) {
  WriteItems({3, 0, 0, 2, 0, 0, 0, 0, 4, 0, 0, 0, 1});
  // Down from slot 6 (none left) goes to Cancel; Up from slot 0 too.
  common::Module& m = Start("down down down down down down enter");
  EXPECT_FALSE(Runs([&] { party::ItemsMenu(m, PartyMenuForm::World(battle)); }));
  EXPECT_TRUE(ShowsText("ITEMS", 100, 12, 29));
  EXPECT_TRUE(ShowsText("Herb 3", 100, 22, 190));
  EXPECT_TRUE(ShowsText("Elixr 2", 100, 52, 190));
  EXPECT_TRUE(ShowsText("Rev M 0", 100, 82, 30));
  EXPECT_TRUE(ShowsText("Shd M 0", 100, 92, 150));
  EXPECT_TRUE(ShowsText("Bst M 4", 100, 102, 150));
  EXPECT_TRUE(ShowsText("Ltn S 1", 100, 142, 150));
  EXPECT_TRUE(ShowsText("Cancel", 100, 152, 190));
  EXPECT_TRUE(ShowsText("!!!YOU HAVE NONE!!!", 100, 162, 150));
  // The party stands on the right grid, in its frame, for the choice of a target.
  EXPECT_EQ(Screen().Point(RightCell(1).x + 15, RightCell(1).y + 15), LeftColour(1));
  EXPECT_EQ(Screen().Point(250, 50), 155);

  for (const char* keys : {"down down down down down down enter text:x down enter", "up enter"}) {
    SCOPED_TRACE(keys);
    common::Module& cancelled = Start(keys);
    party::ItemsMenu(cancelled, PartyMenuForm::Town());
    EXPECT_EQ(cancelled.MenuChoice, 7);
    EXPECT_EQ(cancelled.NothingDone, 1);
    // Cancel leaves at once: no message, no key waited for.
    EXPECT_TRUE(Backend().ScriptUsedUp());
    EXPECT_FALSE(ShowsText("!!!YOU HAVE NONE!!!", 100, 162, 150));
  }
}

TEST_F(ItemsMenuTest, AnEmptySlotWaitsForAKeyAndTheMenuComesBackOnTheSameEntry) {
  common::Module& m = Start("down enter text:x enter");
  EXPECT_FALSE(Runs([&] { party::ItemsMenu(m, PartyMenuForm::World(battle)); }));
  EXPECT_EQ(m.MenuChoice, 1);
  EXPECT_TRUE(ShowsText("Hlg W 0", 100, 32, 30));
  EXPECT_TRUE(ShowsText("!!!YOU HAVE NONE!!!", 100, 162, 150));
  EXPECT_EQ(CountsOnDisk()[1], 0);
}

TEST_F(ItemsMenuTest, AHerbHealsTheMemberChosenUpToItsMaximumAndOneIsTaken) {
  struct Case {
    int16_t hp, expected;
  };
  for (const Case& c : {Case{20, 50}, Case{45, 60}, Case{60, 60}}) {
    SCOPED_TRACE(c.hp);
    WriteParty({{1, 40}, {2, c.hp}});
    WriteItems({3, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Herb, the second member, a key after the use, then Cancel.
    common::Module& m = Start("enter right enter text:x up enter");
    party::ItemsMenu(m, PartyMenuForm::World(battle));
    EXPECT_TRUE(Backend().ScriptUsedUp());
    EXPECT_EQ(MemberOnDisk(2).HP, c.expected);
    EXPECT_EQ(MemberOnDisk(1).HP, 40);
    EXPECT_EQ(CountsOnDisk(), (std::array<int16_t, 13>{2, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The party on the right grid shows itself again over the effect.
    EXPECT_EQ(Screen().Point(RightCell(2).x + 15, RightCell(2).y + 15), LeftColour(2));
  }
}

TEST_F(ItemsMenuTest, TheItemTakenIsWrittenBeforeTheMemberItHealed) {
  WriteParty({{1, 40}, {2, 20}});
  // Herb on the second member; the run ends at the key after the use.
  common::Module& m = Start("enter right enter");
  fixture::RewriteLog rewrites(folder.Path());
  EXPECT_FALSE(Runs([&] { party::ItemsMenu(m, PartyMenuForm::World(battle)); }));
  // The effect saves the items before the member and the slot; the menu saves them once more.
  EXPECT_EQ(rewrites.Take(),
            (std::vector<std::string>{"Item1.SAV", "Game1.SAV", "Stem21.SAV", "Item1.SAV"}));
  EXPECT_EQ(CountsOnDisk()[0], 2);
  EXPECT_EQ(MemberOnDisk(2).HP, 50);
}

TEST_F(ItemsMenuTest, ACancelledTargetUsesNothingAndTheNextItemWorks) {
  WriteParty({{1, 40, 60, 5, 10}});
  WriteItems({3, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  // Herb cancelled with the space bar, then Elixr on the leader.
  common::Module& m =
      Start("enter space text:x down down down enter enter text:x down down down down enter");
  party::ItemsMenu(m, PartyMenuForm::Town());
  EXPECT_EQ(m.CancelFlag, 0);
  EXPECT_EQ(CountsOnDisk(), (std::array<int16_t, 13>{3, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(MemberOnDisk(1).HP, 40);
  EXPECT_EQ(MemberOnDisk(1).AP, 10);  // 5 + 20, no more than the maximum
}

TEST_F(ItemsMenuTest, RevivalMedicineOffersOnlyTheDeadAndRestoresAllTheirPoints) {
  WriteParty({{1, 40}, {2, 0}, {3, 30}});
  WriteItems({0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0});
  // Enter on the living leader is refused; the fallen second member is taken.
  common::Module& m = Start("up up enter enter right enter text:x down enter");
  party::ItemsMenu(m, PartyMenuForm::Home());
  EXPECT_TRUE(Backend().ScriptUsedUp());
  EXPECT_EQ(MemberOnDisk(2).HP, 60);
  EXPECT_EQ(m.ReviveMode, 0);
  EXPECT_EQ(CountsOnDisk()[6], 0);
  // The cross is gone from the right grid.
  EXPECT_EQ(Screen().Point(RightCell(2).x + 15, RightCell(2).y + 15), LeftColour(2));
}

TEST_F(ItemsMenuTest, AnItemWithoutARecordOrForTheEnemiesIsNotUsed) {
  WriteParty({{1, 40}});
  WriteItems({3, 0, 0, 2, 0, 0, 0, 0, 0, 4, 0, 0, 0});
  struct Case {
    const char* item;
    int16_t nothingDone;
  };
  for (const Case& c : {Case{"Herbs", 1}, Case{"Fre S", 0}}) {
    SCOPED_TRACE(c.item);
    common::Module& m = Start("");
    common::LoadItems(m);
    m.ChosenItem = c.item;
    party::UseItem(m, PartyMenuForm::World(battle));  // no member is asked for
    EXPECT_EQ(m.NothingDone, c.nothingDone);
    EXPECT_EQ(CountsOnDisk(), (std::array<int16_t, 13>{3, 0, 0, 2, 0, 0, 0, 0, 0, 4, 0, 0, 0}));
    EXPECT_EQ(MemberOnDisk(1).HP, 40);
  }
}

}  // namespace
}  // namespace party_test
