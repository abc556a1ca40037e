/*
 * Runs the weapon and armour counters as one page loop and one sale, each driven by a table of
 * texts, function pointers and member pointers. The loop checks stock and the leader's gold, then
 * goes through the table's buy function back into the shared sale, which picks the buyer, compares
 * values, takes the gold and changes the equipment. Both stages use LoadedMember for different
 * people: the leader while browsing and paying, the buyer while comparing and equipping. Whoever
 * is needed must therefore be loaded again at each change of role.
 */
#include "place/equipment_store.h"

#include <string>

#include "common/member_choosers.h"
#include "common/party_pictures.h"
#include "common/pictures.h"
#include "common/save_slot_files.h"
#include "place/store_screens.h"

namespace place {

namespace {

// What the weapon pages and the armour pages differ in.
struct Goods {
  std::string_view stem;  // "Weapon" + page + ".EQP"
  int16_t pages;
  EntryForm form;
  void (*buy)(Place&, const StoreEntry&);
  // The sale: the offer's value against the buyer's, the lines that say so, and the change.
  std::string_view valueLine, memberLine;
  // These member pointers name the pair to be compared, so one sale routine can weigh Strength
  // against Attack or Protection against Defence.
  int16_t StoreEntry::*offerValue;
  int16_t common::MemberRecord::*memberValue;
  std::string_view haveLine, betterLine, takeLine;
  void (*equip)(common::MemberRecord&, const StoreEntry&);
};

void PageLoop(Place& p, const Goods& goods) {
  int16_t page = 1;
  for (;;) {
    StoreBackground(p);
    DrawStoreText(p, "STOREKEEPER:Please choose from our", 12, 12);
    DrawStoreText(p, "vast selection!", 12, 22);
    common::LoadMember(p, 1);
    DrawStoreText(p, "Gold:" + std::to_string(p.LoadedMember.Gold), 222, 179);
    // The leader must be in LoadedMember by now, because the list marks entries unavailable by
    // that record's Level. A sale may have left another member there, hence the fresh load on
    // every pass.
    const StorePage list =
        ReadStoreList(p, std::string(goods.stem) + std::to_string(page) + ".EQP", goods.form);
    const int16_t k = ChooseFromStock(p, list, true);
    if (k == kCancelLine) return;
    if (k == kMoreLine) {
      // The pages go round: with 6 pages, page 5 gives 5 % 6 + 1 = 6, and page 6 gives 6 % 6 + 1 =
      // 1.
      page = static_cast<int16_t>(page % goods.pages + 1);
      continue;
    }
    // With both special lines handled above, k is an entry number from 1 to 13.
    const StoreEntry& entry = list[k];
    if (!entry.Available()) {
      StoreMessage(p, "!!!NOT AVAILABLE!!!");
    } else if (entry.Price > p.LoadedMember.Gold) {
      StoreMessage(p, "!!!NOT ENOUGH GOLD!!!");
    } else {
      goods.buy(p, entry);
    }
  }
}

// A class stem of the entry names the buyer's character (both without their trailing blanks;
// the case counts).
bool MayTake(const common::Module& m, const StoreEntry& entry, int16_t slot) {
  // PartyLine turns the place in the party into a character number, whose Stem is compared. An
  // entry without classes suits nobody.
  const std::string stem = common::Trimmed(m.CharacterTable[m.PartyLine[slot]].Stem);
  for (const std::string& c : entry.Classes)
    if (common::Trimmed(c) == stem) return true;
  return false;
}

void Sell(Place& p, const StoreEntry& entry, const Goods& goods) {
  StoreBackground(p);
  DrawStoreText(p, entry.Name, 12, 12);
  DrawStoreText(p, std::string(goods.valueLine) + SignedNumber(entry.*goods.offerValue), 12, 22);
  common::LoadPicture(p, "title.SPR", p.TileBuffer);
  common::DrawPartyRight(p);
  p.machine.Screen().Box(189, 10, 250, 100, 155);
  // ReviveMode is 0 here: only a living member can be the buyer.
  common::ChooseTarget(p);
  // The flag is lowered again here, so that this cancel ends just the one sale and the page loop
  // carries on.
  if (p.CancelFlag == 1) {
    p.CancelFlag = 0;
    return;
  }
  common::LoadMember(p, p.Target);
  if (!MayTake(p, entry, p.Target)) {
    CantEquip(p);
    return;
  }
  const int16_t has = p.LoadedMember.*goods.memberValue;
  DrawStoreText(p, std::string(goods.memberLine) + SignedNumber(has), 12, 32);
  // An equal value is refused too: an offer of 12 against 12 stops here, while 13 goes on to the
  // choice.
  if (entry.*goods.offerValue <= has) {
    DrawStoreText(p, goods.haveLine, 12, 42);
    DrawStoreText(p, goods.betterLine, 12, 52);
    DrawStoreText(p, "that!", 12, 62);
    p.machine.WaitKey();
    return;
  }
  // Index 0 is the first line, the one that takes the goods; nothing has been written before this
  // point.
  if (ChooseOfTwo(p, goods.takeLine, 42, "Don't want it.", 52) != 0) return;
  // Both files are written before the key is awaited, so a stop at the key loses nothing.
  const int16_t buyer = p.Target;
  // Paying loads the leader into LoadedMember, so the buyer is read again before being equipped.
  // When the leader is the buyer, this also picks up the reduced gold instead of saving the old
  // amount over it.
  PayThenGive(p, entry.Price, [&] {
    common::LoadMember(p, buyer);
    goods.equip(p.LoadedMember, entry);
    common::SaveMember(p, buyer);
  });
  DrawStoreText(p, "***HERE YOU GO***", 72, 172);
  p.machine.WaitKey();
}

// The old weapon is overwritten without any refund. Name, value and kind change together so that
// the record describes one weapon.
void EquipWeapon(common::MemberRecord& r, const StoreEntry& e) {
  r.Weapon = e.Name;
  r.Attack = e.Strength;
  r.WeaponKind = e.WeaponKind;
}

void EquipArmour(common::MemberRecord& r, const StoreEntry& e) {
  r.Armour = e.Name;
  r.Defence = e.Protection;
}

constexpr Goods kWeapons{"Weapon",
                         10,
                         EntryForm::Weapon,
                         &BuyWeapon,
                         "WEAPON STRENGTH:",
                         "YOUR STRENGTH:",
                         &StoreEntry::Strength,
                         &common::MemberRecord::Attack,
                         "STOREKEEPER:You have a",
                         "better weapon than",
                         "Take the weapon.",
                         &EquipWeapon};
constexpr Goods kArmours{"Armour",
                         6,
                         EntryForm::Armour,
                         &BuyArmour,
                         "ARMOUR PROTECTION:",
                         "YOUR PROTECTION:",
                         &StoreEntry::Protection,
                         &common::MemberRecord::Defence,
                         "STOREKEEPER:You have",
                         "better armour than",
                         "Take the armour.",
                         &EquipArmour};

}  // namespace

void EquipmentStore(Place& p) {
  StoreBackground(p);
  DrawStoreText(p, "STOREKEEPER:Which do you wish to", 12, 12);
  DrawStoreText(p, "choose from?", 12, 22);
  // Enter is the only way on from this choice.
  if (ChooseOfTwo(p, "Weapons.", 32, "Armour.", 42) == 1) {
    // ItemStore sends both "Weapon" and "Armour" to this choice, so changing the kind does not
    // close off the other counter.
    p.StoreKind = "Armour";
    ArmourList(p);
    return;
  }
  p.StoreKind = "Weapon";
  PageLoop(p, kWeapons);
}

void ArmourList(Place& p) {
  PageLoop(p, kArmours);
}

void BuyWeapon(Place& p, const StoreEntry& entry) {
  Sell(p, entry, kWeapons);
}

void BuyArmour(Place& p, const StoreEntry& entry) {
  Sell(p, entry, kArmours);
}

void CantEquip(common::Module& m) {
  StoreMessage(m, "!!!CAN'T EQUIP IT!!!");
}

}  // namespace place
