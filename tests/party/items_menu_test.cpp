#include "party/items_menu.h"

#include <gtest/gtest.h>

#include "tests/party/party_fixture.h"

namespace party_test {
namespace {

using party::PartyMenuForm;

class ItemsMenuTest : public PartyTest {};

TEST_F(ItemsMenuTest, OnlyTheFirstSevenSlotsAndCancelCanBeHighlighted) {
  WriteItems({3, 0, 0, 2, 0, 0, 0, 0, 4, 0, 0, 0, 1});
  // Down from slot 6 (none left) goes to Cancel; Up from slot 0 too.
  common::Module& m = Start("down down down down down down enter");
  EXPECT_FALSE(Runs([&] { party::ItemsMenu(m, PartyMenuForm::World); }));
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
    party::ItemsMenu(cancelled, PartyMenuForm::Town);
    EXPECT_EQ(cancelled.MenuChoice, 7);
    EXPECT_EQ(cancelled.NothingDone, 1);
    // Cancel leaves at once: no message, no key waited for.
    EXPECT_TRUE(Backend().ScriptUsedUp());
    EXPECT_FALSE(ShowsText("!!!YOU HAVE NONE!!!", 100, 162, 150));
  }
}

TEST_F(ItemsMenuTest, AnEmptySlotWaitsForAKeyAndTheMenuComesBackOnTheSameEntry) {
  common::Module& m = Start("down enter text:x enter");
  EXPECT_FALSE(Runs([&] { party::ItemsMenu(m, PartyMenuForm::World); }));
  EXPECT_EQ(m.MenuChoice, 1);
  EXPECT_TRUE(ShowsText("Hlg W 0", 100, 32, 30));
  EXPECT_TRUE(ShowsText("!!!YOU HAVE NONE!!!", 100, 162, 150));
  EXPECT_EQ(CountsOnDisk()[1], 0);
}

}  // namespace
}  // namespace party_test
