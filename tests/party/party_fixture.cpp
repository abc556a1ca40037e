/*
 * Builds the game folder that the party menu and chooser tests run in, and the machine and module
 * they run on. The constructor writes the character table, pictures, ability and item tables, then
 * a default party and item counts, so a test rewrites only what it varies. Those files have to be
 * there before Start, which loads the character table into a fresh module. Tests then judge the
 * result by the files on disk and the pixels on the screen.
 */
#include "tests/party/party_fixture.h"

#include <tuple>

#include "common/character_table.h"
#include "common/programs.h"
#include "common/save_slot_files.h"
#include "common/text_record.h"
#include "tests/common/game_fixture.h"
#include "tests/support/picture_files.h"
#include "tests/support/program_left_out.h"

namespace party_test {

namespace {

using testing_support::FigureMask;
using testing_support::FigurePicture;
using testing_support::kGameItems;
using testing_support::TilePicture;

}  // namespace

// The 1 after the character number matches save slot 1, which all files here are written for:
// character 2 gives "Stem21.SAV".
std::string MemberFile(int16_t character) {
  return "Stem" + std::to_string(character) + "1.SAV";
}

PartyTest::PartyTest() {
  Write("Init.DAT", fixture::CharacterTableFile());
  // The colour depends on both the side and the character, so a single pixel tells which member
  // stands in a cell and on which grid.
  for (int k = 1; k <= 17; ++k) {
    const std::string n = std::to_string(k);
    Write("R" + n + ".SPR", FigurePicture(RightColour(k)));
    Write("R" + n + ".MSK", FigureMask());
    Write("L" + n + ".SPR", FigurePicture(LeftColour(k)));
    Write("L" + n + ".MSK", FigureMask());
  }
  Write("Cross.SPR", FigurePicture(kCrossColour, 12));
  Write("Cross.MSK", FigureMask(12));
  Write("title.SPR", TilePicture(kMenuTile));
  // The tables: the abilities the members know and the game's items, as the data set has them.
  common::RecordWriter abilities;
  // "Rest", which WriteParty gives to members, has no row here, so a test can choose an ability
  // without a record.
  for (auto [name, cost, kind, effect] : {std::tuple{"Heal", 3, "N", "Heal"},
                                          {"Cure", 6, "N", "Heal"},
                                          {"Revive", 8, "N", "Revive"},
                                          {"Boost", 2, "N", "Boost"},
                                          {"Fire", 1, "I", "Fire"},
                                          {"Silence", 20, "N", "Silence"}})
    abilities.Str(name).Int(cost).Int(0).Str(kind).Str(effect).EndLine();
  Write("Ability.sav", abilities.Text());
  common::RecordWriter items;
  for (std::string_view name : kGameItems) {
    // These four get the kind "A", and using one asks for no member.
    const bool onAMember = name != "Fre S" && name != "Eth S" && name != "Wnd S" && name != "Ltn S";
    items.Str(name).Int(1).Str(onAMember ? "N" : "A").Str(name == "Herb" ? "Heal" : "Potion");
    items.Int(15).EndLine();
  }
  Write("Equipmnt.sav", items.Text());
  // Each effect named in the last text column of the two tables has its picture and mask here; a
  // new effect name there needs a pair too.
  for (auto [stem, colour] : {std::pair{"Heal", kHealEffect},
                              {"Revive", kReviveEffect},
                              {"Potion", kOtherEffect},
                              {"Boost", kOtherEffect},
                              {"Fire", kOtherEffect},
                              {"Silence", kOtherEffect}}) {
    Write(std::string(stem) + ".SPR", FigurePicture(colour, 10));
    Write(std::string(stem) + ".MSK", FigureMask(10));
  }
  WriteParty({{1}});
  WriteItems({3, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

// The slot holds only the character numbers, so each member also gets a record and an ability
// file. Files of a larger party written earlier stay in the folder.
void PartyTest::WriteParty(const std::vector<Member>& party) {
  std::vector<int16_t> line;
  for (const Member& member : party) line.push_back(member.character);
  // Cell 13 is column 3 of row 1 in rows of ten cells 30 pixels apart, hence 10 + 90 = 100 and 10
  // + 30 = 40.
  testing_support::WriteSlot(folder, 1, line, {21, 13, 100, 40});
  for (const Member& member : party) {
    common::MemberRecord r;
    r.HP = member.hp;
    r.MaxHP = member.maxHp;
    r.AP = member.ap;
    r.MaxAP = member.maxAp;
    r.Intelligence = 7;
    r.Agility = 8;
    r.Attack = 9;
    r.Defence = 6;
    r.Weapon = "Short Sword";
    r.Armour = "Leather";
    r.Exp = member.exp;
    r.Level = member.level;
    r.Gold = member.gold;
    r.NextExp = member.nextExp;
    r.WeaponKind = 4;
    Write(MemberFile(member.character), common::MemberRecordText(r));
    WriteAbilities(member.character, {"Heal", "Cure", "Revive", "Boost", "Fire", "Rest"});
  }
}

// Counts go by position in kGameItems: {3, 0, 0, 2, ...} means three Herb and two Elixr.
void PartyTest::WriteItems(std::array<int16_t, 13> counts) {
  testing_support::WriteItems(folder, kGameItems, counts);
}

void PartyTest::WriteAbilities(int16_t character, std::array<std::string, 6> names) {
  common::RecordWriter out;
  for (const std::string& name : names) out.Str(name);
  Write(common::PerSlotFileName(common::AbilityFileStem(character), 1), out.EndLine().Text());
}

// Each call destroys the previous module, so a reference from an earlier Start must not be used
// afterwards.
common::Module& PartyTest::Start(std::string_view keys) {
  module_.reset();
  platform::Machine& machine = StartMachine(keys);
  machine.SetGraphicsMode();
  module_ = std::make_unique<common::Module>(machine, "TEST");
  common::LoadCharacterTable(*module_);
  return *module_;
}

int PartyTest::RunAsProgram(void (*program)(platform::Machine&), std::string_view keys) {
  Start(keys);
  Write("Zorv.GAM", "");
  Write("Map.GAM", "");
  // The program under test takes the name "Zorv.GAM", where the run begins.
  const common::Program programs[] = {{"Zorv.GAM", "ZORV", program},
                                      {"Map.GAM", "MAP", &testing_support::ProgramLeftOut}};
  return common::RunGame(Machine(), programs, "Zorv.GAM");
}

// Checks the border of a 31 by 31 pixel square and ignores its inside; from x = 10 it covers
// columns 10 to 40.
bool PartyTest::HasOutline(Corner at) const {
  for (int i = 0; i <= 30; ++i)
    for (auto [x, y] : {std::pair{at.x + i, at.y},
                        {at.x + i, at.y + 30},
                        {at.x, at.y + i},
                        {at.x + 30, at.y + i}})
      if (Screen().Point(x, y) != kOutlineColour) return false;
  return true;
}

}  // namespace party_test
