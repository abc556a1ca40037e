/*
 * Plays the doctor's and the priest's scenes: a greeting in the dialogue panel, a key, then the
 * offer and the party's gold on a store background. The price comes from the members' records, a
 * choice of two confirms it, and PayThenGive receives the sum with a callback that changes the
 * records. All of this shares the one LoadedMember buffer, so the leader is loaded again before
 * the gold is checked.
 */
#include "place/doctor_priest.h"

#include <algorithm>
#include <string>

#include "common/character_table.h"
#include "common/dialogue.h"
#include "common/member_choosers.h"
#include "common/numeric.h"
#include "common/party_pictures.h"
#include "common/pictures.h"
#include "common/save_slot_files.h"
#include "common/text.h"
#include "place/store_screens.h"

namespace place {

namespace {

// The used party slots: filled from slot 1 up to the first empty one.
bool SlotUsed(common::Module& m, int16_t slot) {
  common::ReadPartyLine(m);
  return m.PartyLine[slot] != 0;
}

// A member with HP 0 is saved as loaded, since the doctor does not revive. The save belongs inside
// the loop because the next load replaces the record.
void HealEveryLivingMember(common::Module& m) {
  for (int16_t slot = 1; slot <= 6 && SlotUsed(m, slot); ++slot) {
    common::LoadMember(m, slot);
    common::MemberRecord& r = m.LoadedMember;
    if (r.HP != 0) {
      r.HP = r.MaxHP;
      r.AP = r.MaxAP;
    }
    common::SaveMember(m, slot);
  }
}

}  // namespace

// A living member with HP 30 of 50 and AP 5 of 10 adds 20 + 5 = 25; one with HP 0 adds nothing,
// even when AP is lacking.
int32_t DoctorsPrice(common::Module& m) {
  int64_t price = 0;
  for (int16_t slot = 1; slot <= 6 && SlotUsed(m, slot); ++slot) {
    common::LoadMember(m, slot);
    const common::MemberRecord& r = m.LoadedMember;
    // Worked out wide: in 16 bits a member far below a large maximum would wrap to a negative
    // term.
    if (r.HP != 0) price += (int32_t{r.MaxHP} - r.HP) + (int32_t{r.MaxAP} - r.AP);
  }
  // Points above a maximum (only a damaged file holds them) must never make the doctor pay.
  return common::Saturate32(std::max<int64_t>(price, 0));
}

void HealParty(Place& p) {
  common::DialoguePanel(p, p.Walker.y);
  common::DrawPanelLine(p, "DOCTOR:You look hurt, please", 0, 150);
  common::DrawPanelLine(p, "let me be of service.", 1, 150);
  p.machine.WaitKey();
  StoreBackground(p);
  DrawStoreText(p, "DOCTOR:Shall I heal you?", 12, 12);
  common::LoadMember(p, 1);
  DrawStoreText(p, "Gold:" + std::to_string(p.LoadedMember.Gold), 12, 52);
  const int32_t price = DoctorsPrice(p);
  // Also the case when the dead are the only ones lacking points.
  if (price == 0) {
    StoreMessage(p, "!!!YOU DON'T REQUIRE MY SERVICES!!!", 22);
    return;
  }
  DrawStoreText(p, "It will cost you " + std::to_string(price) + " Gold.", 12, 22);
  if (ChooseOfTwo(p, "Make me all better.", 32, "No thanks, I'm fine.", 42) != 0) return;
  // DoctorsPrice may have left another member in LoadedMember, and the gold is the leader's. Gold
  // equal to the price is enough.
  common::LoadMember(p, 1);
  if (price > p.LoadedMember.Gold) {
    StoreMessage(p, "!!!NOT ENOUGH GOLD!!!");
    return;
  }
  PayThenGive(p, price, [&] { HealEveryLivingMember(p); });
  StoreMessage(p, "***THERE YOU ARE, ALL BETTER***", 52);
}

void ReviveMember(Place& p) {
  common::DialoguePanel(p, p.Walker.y);
  common::DrawPanelLine(p, "PRIEST:Welcome, my children.", 0, 150);
  common::DrawPanelLine(p, "Please tell me who needs to be", 1, 150);
  common::DrawPanelLine(p, "helped out today.", 2, 150);
  p.machine.WaitKey();
  for (;;) {
    StoreBackground(p);
    DrawStoreText(p, "PRIEST:Who shall I", 12, 12);
    DrawStoreText(p, "revive?", 12, 22);
    common::LoadMember(p, 1);
    DrawStoreText(p, "Gold:" + std::to_string(p.LoadedMember.Gold), 12, 92);
    common::LoadPicture(p, "title.SPR", p.TileBuffer);
    common::DrawPartyRight(p);
    p.machine.Screen().Box(189, 10, 250, 100, 155);
    p.ReviveMode = 1;
    common::ChooseTarget(p);
    if (p.CancelFlag == 1) {
      p.CancelFlag = 0;
      return;
    }
    // Kept apart from LoadedMember, which the gold check below fills with the leader.
    const int16_t chosen = p.Target;
    common::LoadMember(p, chosen);
    common::LoadMemberName(p, chosen);
    // Only a damaged file holds a Level below 0; it must not make the church pay.
    const int32_t donation =
        common::Saturate32(std::max<int64_t>(10 * int64_t{p.LoadedMember.Level}, 0));
    DrawStoreText(p, "I can call " + p.MemberName, 12, 32);
    DrawStoreText(p, "back to life, but you", 12, 42);
    DrawStoreText(p, "must give the church a", 12, 52);
    DrawStoreText(p, "donation of " + std::to_string(donation) + " Gold.", 12, 62);
    // Declining returns straight to the choice of a member, without the key wait at the end of the
    // loop.
    if (ChooseOfTwo(p, "Give the donation.", 72, "Be cheep.", 82) != 0) continue;
    common::LoadMember(p, 1);
    if (donation > p.LoadedMember.Gold) {
      DrawStoreText(p, "!!!NOT ENOUGH GOLD!!!", 72, 172);
    } else {
      DrawStoreText(p, "***THERE YOU ARE MY CHILD***", 62, 172);
      PayThenGive(p, donation, [&] {
        // The chosen member is loaded again over the leader. HP alone is filled; AP stays as it
        // was saved.
        common::LoadMember(p, chosen);
        p.LoadedMember.HP = p.LoadedMember.MaxHP;
        common::SaveMember(p, chosen);
      });
    }
    p.machine.WaitKey();
  }
}

}  // namespace place
