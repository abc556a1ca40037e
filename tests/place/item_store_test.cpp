/*
 * Sells from an item store by key script and reads the leader's gold and the item counts back from
 * the folder. The third entry of the list and the third count belong together, and the tests vary
 * that entry's price, level and count. A script that runs out at a message's key leaves the text
 * on the screen and the files as the sale wrote them.
 */
#include "place/item_store.h"

#include <gtest/gtest.h>

#include "tests/common/game_fixture.h"
#include "tests/place/place_fixture.h"
#include "tests/support/error_text.h"

namespace place_test {
namespace {

class ItemStoreTest : public PlaceTest {
 protected:
  // At the storekeeper of an item store whose entry 3 is an Elixir, the walker below him.
  TestPlace& AtTheCounter(int32_t gold, int16_t count, std::string_view keys,
                          Offer elixir = {"Elixir", 30}) {
    WriteParty({{.character = 1, .Gold = gold}}, {5, 5, count});
    WriteStoreList("Items.EQP", place::EntryForm::Item, {{"Herb", 15}, {"Salve", 20}, elixir});
    TestPlace& p = Start(keys);
    p.Walker = {0, 54, 130, 160};
    p.StoreKind = "Items";
    return p;
  }
};

TEST_F(ItemStoreTest, APurchaseTakesTheLeadersGoldAndAddsOneToTheEntrysSlot) {
  struct Case {
    const char* what;
    int32_t gold;
    int16_t count;
    Offer elixir;
    int32_t goldAfter;
    int16_t countAfter;
    const char* message;  // shown at (72, 172) while the store waits for the key
  };
  // 40000 would turn negative in 16 bits and pass as affordable, so the price must be compared at
  // full width. The limit is tested on the count before the purchase: 99 may still become 100,
  // while 100 is refused and the gold stays.
  const Case cases[] = {
      {"a price equal to the gold", 30, 3, {"Elixir", 30}, 0, 4, "***HERE YOU GO***"},
      {"a count of 99 reaches 100", 100, 99, {"Elixir", 30}, 70, 100, "***HERE YOU GO***"},
      {"a count of 100", 100, 100, {"Elixir", 30}, 100, 100, "!!!YOU HAVE TOO MANY!!!"},
      {"too little gold", 29, 3, {"Elixir", 30}, 29, 3, "!!!NOT ENOUGH GOLD!!!"},
      {"above the leader's level", 100, 3, {"Elixir", 30, 2}, 100, 3, "!!!NOT AVAILABLE!!!"},
      {"a price past 16 bits", 100, 3, {"Elixir", 40000}, 100, 3, "!!!NOT ENOUGH GOLD!!!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The greeting's key, then entry 3; the run ends at the message's key.
    TestPlace& p = AtTheCounter(c.gold, c.count, "enter down down enter", c.elixir);
    EXPECT_FALSE(Runs([&] { place::ItemStore(p); }));
    EXPECT_TRUE(ShowsText(c.message, 72, 172));
    EXPECT_EQ(ReadMember(1).Gold, c.goldAfter);
    EXPECT_EQ(ReadCounts()[2], c.countAfter);
    EXPECT_EQ(ReadCounts()[0], 5);
  }
}

TEST_F(ItemStoreTest, AfterAPurchaseTheListIsReadAgainWithTheCursorOnEntry1) {
  // Entry 3, its key, then Enter at once buys entry 1; Up from entry 1 is Cancel.
  TestPlace& p = AtTheCounter(100, 3, "enter down down enter enter enter enter up enter");
  EXPECT_TRUE(Runs([&] { place::ItemStore(p); }));
  // 100 less 30 for the Elixir and 15 for the Herb.
  EXPECT_EQ(ReadMember(1).Gold, 55);
  EXPECT_EQ(ReadCounts()[0], 6);
  EXPECT_EQ(ReadCounts()[2], 4);
  EXPECT_TRUE(ShowsText("Gold:55", 222, 179));
}

TEST_F(ItemStoreTest, TheGoldIsWrittenBeforeTheCount) {
  // The script stops at the message's key, so the log holds a single sale.
  TestPlace& p = AtTheCounter(100, 3, "enter down down enter");
  fixture::RewriteLog rewrites(folder.Path());
  EXPECT_FALSE(Runs([&] { place::ItemStore(p); }));
  EXPECT_EQ(rewrites.Take(), (std::vector<std::string>{"Game1.SAV", "Stem11.SAV", "Item1.SAV"}));
}

TEST_F(ItemStoreTest, AShortListStopsTheProgramBeforeAnythingIsSold) {
  TestPlace& p = AtTheCounter(100, 3, "enter enter");
  // Replaces the list AtTheCounter wrote, so it must come after that call and before the store
  // reads the file; the data then runs out while the list is being read.
  WriteStoreList("Items.EQP", place::EntryForm::Item, {}, 12);
  const std::string member = Read("Stem11.SAV"), items = Read("Item1.SAV");
  EXPECT_EQ(testing_support::ErrorOf([&] { place::ItemStore(p); }), "Input past end of file");
  EXPECT_EQ(Read("Stem11.SAV"), member);
  EXPECT_EQ(Read("Item1.SAV"), items);
}

}  // namespace
}  // namespace place_test
