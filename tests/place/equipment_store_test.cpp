/*
 * Buys weapons and armour by key script through ItemStore and reads the members' files to see what
 * changed. A purchase goes from the greeting to the choice of weapons or armour, then an entry,
 * the buyer and a last question. Price and level are checked against the leader before a buyer is
 * asked for, class and strength afterwards. The gold is the leader's, whoever the buyer is.
 */
#include "place/equipment_store.h"

#include <gtest/gtest.h>

#include "place/item_store.h"
#include "tests/common/game_fixture.h"
#include "tests/place/place_fixture.h"

namespace place_test {
namespace {

using place::EntryForm;

class EquipmentStoreTest : public PlaceTest {
 protected:
  // At the storekeeper of a weapon store, with the leader (character 1, 100 gold) and a second
  // member (character 2); page 1 of each list offers this first.
  TestPlace& AtTheCounter(std::string_view keys, Offer first, Member second = {2}) {
    WriteParty({{1}, second});
    for (int page = 1; page <= 10; ++page)
      WriteStoreList("Weapon" + std::to_string(page) + ".EQP", EntryForm::Weapon, {first});
    for (int page = 1; page <= 6; ++page)
      WriteStoreList("Armour" + std::to_string(page) + ".EQP", EntryForm::Armour, {first});
    TestPlace& p = Start(keys);
    p.Walker = {0, 54, 130, 160};
    p.StoreKind = "Weapon";
    return p;
  }
  // A bought name is stored at a fixed width of 24, so "Mail" is followed by 20 blanks. The names
  // the members start with, such as "Club", are compared without padding.
  static std::string Padded(std::string_view name) {
    std::string field(name);
    field.resize(24, ' ');
    return field;
  }
};

// The greeting, "Weapons." or "Armour.", entry 1, the second member, "Take ...", the key after
// "***HERE YOU GO***", then Cancel.
constexpr const char* kBuyWeaponForSecond = "enter enter enter right enter enter enter up enter";
constexpr const char* kBuyArmourForSecond =
    "enter down enter enter right enter enter enter up enter";

TEST_F(EquipmentStoreTest, AWeaponForAMemberWhoMayUseItIsPaidWithTheLeadersGold) {
  // The offer holds the name, the price, the level needed, attack, defence, the weapon's kind and
  // who may use it. The 3 for defence must not reach the buyer of a weapon.
  TestPlace& p = AtTheCounter(kBuyWeaponForSecond, {"Iron Sword", 60, 1, 20, 3, 7, {"Stem2"}});
  EXPECT_TRUE(Runs([&] { place::ItemStore(p); }));
  const common::MemberRecord buyer = ReadMember(2);
  EXPECT_EQ(buyer.Weapon, Padded("Iron Sword"));
  EXPECT_EQ(buyer.Attack, 20);
  EXPECT_EQ(buyer.WeaponKind, 7);
  EXPECT_EQ(buyer.Armour, "Cloth");
  EXPECT_EQ(buyer.Defence, 6);
  // The buyer's own 100 gold is untouched; the leader goes from 100 to 40.
  EXPECT_EQ(buyer.Gold, 100);
  const common::MemberRecord leader = ReadMember(1);
  EXPECT_EQ(leader.Gold, 40);
  EXPECT_EQ(leader.Weapon, "Club");
  EXPECT_EQ(p.StoreKind, "Weapon");
}

TEST_F(EquipmentStoreTest, ArmourChangesArmourAndDefenceOnly) {
  // Here attack 3 and kind 7 are the values that must not reach the buyer. The price equals the
  // leader's gold, which is enough.
  TestPlace& p = AtTheCounter(kBuyArmourForSecond, {"Mail", 100, 1, 3, 15, 7, {"Stem2"}});
  EXPECT_TRUE(Runs([&] { place::ItemStore(p); }));
  const common::MemberRecord buyer = ReadMember(2);
  EXPECT_EQ(buyer.Armour, Padded("Mail"));
  EXPECT_EQ(buyer.Defence, 15);
  EXPECT_EQ(buyer.Weapon, "Club");
  EXPECT_EQ(buyer.Attack, 9);
  EXPECT_EQ(buyer.WeaponKind, 3);
  EXPECT_EQ(ReadMember(1).Gold, 0);
  EXPECT_EQ(p.StoreKind, "Armour");
}

TEST_F(EquipmentStoreTest, TheGoldIsWrittenBeforeTheEquipmentAndBothBeforeTheKey) {
  // The run ends at the key after "***HERE YOU GO***".
  TestPlace& p = AtTheCounter("enter enter enter right enter enter", {"Iron Sword", 60, 1, 20});
  fixture::RewriteLog rewrites(folder.Path());
  EXPECT_FALSE(Runs([&] { place::ItemStore(p); }));
  EXPECT_TRUE(ShowsText("***HERE YOU GO***", 72, 172));
  EXPECT_EQ(rewrites.Take(),
            (std::vector<std::string>{"Game1.SAV", "Stem11.SAV", "Game1.SAV", "Stem21.SAV"}));
  EXPECT_EQ(ReadMember(2).Attack, 20);
  EXPECT_EQ(ReadMember(1).Gold, 40);
}

TEST_F(EquipmentStoreTest, RefusedPurchasesChangeNothing) {
  struct Case {
    const char* what;
    Offer offer;
    const char* keys;  // the run ends while the refusal is shown
    const char* line;
    int x, y;
  };
  // The refused offers miss narrowly: "stem2" differs from the "Stem2" accepted elsewhere only in
  // case, attack 9 and defence 6 equal what the member has, 101 is one gold too many and level 2
  // is one above the level sold in the other cases. In the last two the player backs out, and the
  // store returns to its "vast selection!" text.
  const Case cases[] = {
      {"a class that may not take it",
       {"Axe", 60, 1, 20, 0, 3, {"Stem1", "stem2", "Stem3"}},
       "enter enter enter right enter",
       "!!!CAN'T EQUIP IT!!!",
       72,
       172},
      {"no better than the member's",
       {"Axe", 60, 1, 9, 0, 3, {"Stem2"}},
       "enter enter enter right enter",
       "better weapon than",
       12,
       52},
      {"armour no better",
       {"Robe", 60, 1, 0, 6, 0, {"Stem2"}},
       "enter down enter enter right enter",
       "better armour than",
       12,
       52},
      {"too little gold",
       {"Axe", 101, 1, 20},
       "enter enter enter",
       "!!!NOT ENOUGH GOLD!!!",
       72,
       172},
      {"above the leader's level",
       {"Axe", 60, 2, 20},
       "enter enter enter",
       "!!!NOT AVAILABLE!!!",
       72,
       172},
      {"don't want it",
       {"Axe", 60, 1, 20, 0, 3, {"Stem2"}},
       "enter enter enter right enter down enter text:x",
       "vast selection!",
       12,
       22},
      {"the choice of the buyer cancelled",
       {"Axe", 60, 1, 20},
       "enter enter enter space text:x",
       "vast selection!",
       12,
       22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestPlace& p = AtTheCounter(c.keys, c.offer);
    const std::string leader = Read("Stem11.SAV"), second = Read("Stem21.SAV");
    EXPECT_FALSE(Runs([&] { place::ItemStore(p); }));
    EXPECT_TRUE(ShowsText(c.line, c.x, c.y));
    EXPECT_EQ(Read("Stem11.SAV"), leader);
    EXPECT_EQ(Read("Stem21.SAV"), second);
    EXPECT_EQ(p.CancelFlag, 0);
  }
}

TEST_F(EquipmentStoreTest, OnePointMoreThanTheMembersIsOfferedAndADeadMemberCannotBuy) {
  // Attack 10 against the member's 9 is enough, where an equal 9 is refused.
  TestPlace& p =
      AtTheCounter("enter enter enter right enter text:x", {"Axe", 60, 1, 10, 0, 3, {"Stem2"}});
  EXPECT_FALSE(Runs([&] { place::ItemStore(p); }));
  EXPECT_TRUE(ShowsText("YOUR STRENGTH: 9", 12, 32));
  EXPECT_TRUE(ShowsText("Take the weapon.", 12, 42, 30));

  // Enter on a dead member leaves the cursor where it is: nothing further is shown.
  Member dead{2};
  dead.HP = 0;
  TestPlace& q = AtTheCounter("enter enter enter right enter", {"Axe", 60, 1, 10}, dead);
  EXPECT_FALSE(Runs([&] { place::ItemStore(q); }));
  EXPECT_FALSE(ShowsText("YOUR STRENGTH: 9", 12, 32));
  // Right did move the cursor to the second slot, so it is the Enter that had no effect.
  EXPECT_EQ(q.Target, 2);
}

TEST_F(EquipmentStoreTest, MoreAfterTheLastPageShowsTheFirstAgain) {
  for (const bool weapons : {true, false}) {
    SCOPED_TRACE(weapons ? "weapons" : "armour");
    WriteParty({{1}});
    const int pages = weapons ? 10 : 6;
    const EntryForm form = weapons ? EntryForm::Weapon : EntryForm::Armour;
    const std::string stem = weapons ? "Weapon" : "Armour";
    for (int page = 1; page <= pages; ++page) {
      // The value carries the page number, 21 for page 1 up to 30 for weapon page 10, so what was
      // bought tells which page was shown. It stands in both the attack and the defence field to
      // serve either list.
      const auto value = static_cast<int16_t>(20 + page);
      WriteStoreList(stem + std::to_string(page) + ".EQP", form,
                     {{"Page " + std::to_string(page), 10, 1, value, value, 4, {"Stem1"}}});
    }
    // Thirteen downs reach "More"; after the last page, entry 1 of page 1 is bought.
    std::string keys = weapons ? "enter enter" : "enter down enter";
    // The last "More" is chosen on the last page and must lead back to page 1.
    for (int n = 0; n < pages; ++n)
      keys +=
          " down down down down down down down down down down "
          "down down down enter";
    // Entry, buyer and last question; the script runs out at the key after the sale, when the
    // files are already written.
    TestPlace& p = Start(keys + " enter enter enter");
    p.Walker = {0, 54, 130, 160};
    p.StoreKind = "Weapon";
    EXPECT_FALSE(Runs([&] { place::ItemStore(p); }));
    const common::MemberRecord leader = ReadMember(1);
    EXPECT_EQ(weapons ? leader.Weapon : leader.Armour, Padded("Page 1"));
    EXPECT_EQ(weapons ? leader.Attack : leader.Defence, 21);
    EXPECT_EQ(leader.Gold, 90);
  }
}

}  // namespace
}  // namespace place_test
