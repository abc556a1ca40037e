/*
 * Checks how a store's list file becomes a page of stock for a leader of a given level. Each test
 * writes a list with WriteStoreList, starts a place and reads the file back through ReadStoreList.
 * The resulting page is counted from 1, so the first offer written is page[1].
 */
#include "place/store_list.h"

#include <gtest/gtest.h>

#include "common/save_slot_files.h"
#include "tests/place/place_fixture.h"
#include "tests/support/error_text.h"

namespace place_test {
namespace {

using place::EntryForm;

class StoreListTest : public PlaceTest {
 protected:
  // The list read for a leader of Level 3.
  place::StorePage ReadAsLevel3(EntryForm form, std::vector<Offer> offers) {
    // ReadStoreList takes no level, so the level has to travel through the save files: WriteParty
    // puts it on disk and LoadMember reads it into the place before the list is read.
    WriteParty({{.character = 1, .Level = 3}});
    WriteStoreList("Test.EQP", form, std::move(offers));
    TestPlace& p = Start("");
    common::LoadMember(p, 1);
    return place::ReadStoreList(p, "Test.EQP", form);
  }
};

TEST_F(StoreListTest, EntriesAboveTheLeadersLevelOrWithANegativePriceAreNotForSale) {
  // The leader's level is 3, so Herb at exactly 3 is for sale and Elixir at 4 is not. Trick needs
  // level 1 and fails by its price alone.
  const auto page = ReadAsLevel3(EntryForm::Item, {{"Herb", 15, 3},
                                                   {"Elixir", 30, 4},
                                                   {"Gem", 40000, 1},
                                                   {"Trick", -5, 1},
                                                   {"A name of more than twenty-four", 7, 0}});
  // Twenty dashes and four blanks fill the same 24 columns that a name takes.
  const std::string dashes = "--------------------    ";
  EXPECT_EQ(place::StockLine(page[1]), "Herb                     15 Gold");
  EXPECT_TRUE(page[1].Available());
  EXPECT_EQ(place::StockLine(page[2]), dashes + " 0 Gold");
  EXPECT_FALSE(page[2].Available());
  // The price keeps its 32 bits: in 16 it would be -25536, and buying would pay the buyer.
  EXPECT_EQ(page[3].Price, 40000);
  EXPECT_EQ(place::StockLine(page[4]), dashes + " 0 Gold");
  // The name is cut after 24 characters, "twen", and the price follows directly with its leading
  // blank.
  EXPECT_EQ(place::StockLine(page[5]), "A name of more than twen 7 Gold");
}

TEST_F(StoreListTest, WeaponsAndArmourKeepTheirValuesAndClassStemsOfEightCharacters) {
  const auto weapons = ReadAsLevel3(
      EntryForm::Weapon, {{"Blade", 50, 1, 21, 4, 9, {"Stem1", "Stem22345678", "", "", "", "X"}}});
  EXPECT_EQ(weapons[1].Strength, 21);
  EXPECT_EQ(weapons[1].Protection, 4);
  EXPECT_EQ(weapons[1].WeaponKind, 9);
  // Positions are kept: the empty strings become eight blanks and "X" stays sixth. "Stem22345678"
  // is cut to "Stem2234".
  EXPECT_EQ(weapons[1].Classes, (std::vector<std::string>{"Stem1   ", "Stem2234", "        ",
                                                          "        ", "        ", "X       "}));
  const auto armour = ReadAsLevel3(EntryForm::Armour, {{"Robe", 50, 1, 2, 17, 0, {"Stem3"}}});
  EXPECT_EQ(armour[1].Protection, 17);
  EXPECT_EQ(armour[1].Classes.size(), 10u);
  EXPECT_EQ(armour[1].Classes[0], "Stem3   ");
}

TEST_F(StoreListTest, AListShorterThanThirteenEntriesStopsWithInputPastEndOfFile) {
  for (EntryForm form : {EntryForm::Item, EntryForm::Weapon, EntryForm::Armour}) {
    // Twelve entries leave the read of the thirteenth without input, in each of the three forms.
    WriteStoreList("Test.EQP", form, {}, 12);
    TestPlace& p = Start("");
    EXPECT_EQ(testing_support::ErrorOf([&] { place::ReadStoreList(p, "Test.EQP", form); }),
              "Input past end of file");
  }
  TestPlace& p = Start("");
  EXPECT_EQ(testing_support::ErrorOf([&] { place::ReadStoreList(p, "None.EQP", EntryForm::Item); }),
            "File not found");
}

}  // namespace
}  // namespace place_test
