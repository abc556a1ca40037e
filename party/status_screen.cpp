/*
 * Lets the player pick a member on the left grid, then prints that member's record as a column of
 * text with the party's gold below. Member data passes through the one LoadedMember buffer, so the
 * column is finished before the leader is loaded for the gold.
 */
#include "party/status_screen.h"

#include <string>

#include "common/character_table.h"
#include "common/member_choosers.h"
#include "common/party_pictures.h"
#include "common/save_slot_files.h"
#include "common/text.h"

namespace party {

namespace {

void DrawStatusLine(common::Module& m, const std::string& text, int16_t x, int16_t y) {
  common::DrawText(m, text, x, y, common::kMessageText);
}

}  // namespace

void StatusScreen(common::Module& m) {
  common::TileMenuBackground(m);
  common::CountParty(m);
  common::DrawPartyLeft(m);
  common::ChooseActor(m);

  common::LoadMemberName(m, m.Actor);
  DrawStatusLine(m, common::Trimmed(m.MemberName) + " LV:" + std::to_string(m.LoadedMember.Level),
                 80, 12);
  common::LoadMember(m, m.Actor);
  // A reference, not a copy: the strings are built from it at once, before another load changes
  // what it shows.
  const common::MemberRecord& r = m.LoadedMember;
  const std::string lines[] = {
      "HP:" + std::to_string(r.HP) + "/" + std::to_string(r.MaxHP),
      "AP:" + std::to_string(r.AP) + "/" + std::to_string(r.MaxAP),
      "EXP:" + std::to_string(r.Exp) + "/" + std::to_string(r.NextExp),
      "ATTACK:" + std::to_string(r.Attack),
      "DEFENCE:" + std::to_string(r.Defence),
      "INTELLIGENCE:" + std::to_string(r.Intelligence),
      "AGILITY:" + std::to_string(r.Agility),
      "WEAPON:" + r.Weapon,
      "ARMOUR:" + r.Armour,
  };
  // Nine lines, 10 pixels apart, run from y 22 to 102, well above the gold at 179.
  int16_t y = 22;
  for (const std::string& line : lines) {
    DrawStatusLine(m, line, 80, y);
    y = static_cast<int16_t>(y + 10);
  }

  // The gold is the party's, which the leader carries, whoever was chosen.
  common::LoadMember(m, 1);
  DrawStatusLine(m, "Gold:" + std::to_string(m.LoadedMember.Gold), 11, 179);
  m.machine.WaitKey();
}

}  // namespace party
