/*
 * The constructor fills the temporary folder with a full default set of game files, and the Write
 * methods replace parts of it for a test. Start then builds a fresh machine and module over those
 * files and resets the battle state `b`. SetEnemies and DrawScreen work on that module and state,
 * so they must come after Start, and SetEnemies before DrawScreen. RunAsWorld takes the other way
 * in: it runs a whole program on the machine instead of single battle routines on the module.
 */
#include "tests/battle/battle_fixture.h"

#include "battle/battle_screen.h"
#include "common/character_table.h"
#include "common/delay.h"
#include "common/party_pictures.h"
#include "common/pictures.h"
#include "common/programs.h"
#include "common/save_slot_files.h"
#include "common/screen_maps.h"
#include "common/text_record.h"
#include "tests/common/game_fixture.h"
#include "tests/support/picture_files.h"
#include "tests/support/program_left_out.h"
#include "tests/support/slot_files.h"

namespace battle_test {

namespace {

using testing_support::FigureMask;
using testing_support::FigurePicture;
using testing_support::kGameItems;

// All 768 bytes are equal, so one byte tells which palette is loaded: 20 for Game.Pal, 40 for
// Treasure.Pal.
std::string Palette(uint8_t value) {
  return std::string(768, static_cast<char>(value));
}

}  // namespace

// The fields are read back by position, so their order is the format. The two equipment names are
// fixed because Stats has no field for them.
std::string MemberLine(const Stats& s) {
  common::RecordWriter out;
  out.Int(s.hp).Int(s.maxHp).Int(s.ap).Int(s.maxAp);
  out.Int(s.intelligence).Int(s.agility).Int(s.attack).Int(s.defence);
  out.Str("Short Sword").Str("Leather");
  out.Int(s.exp).Int(s.level).Int(s.gold).Int(s.nextExp).Int(s.weaponKind).EndLine();
  return out.Text();
}

// Here attack comes before agility, the reverse of a member's record. The fixed "Foe" is the stem
// of the Foe.SPR and Foe.MSK pictures, whatever name the foe itself has.
std::string EnemyLine(const Foe& foe) {
  common::RecordWriter out;
  out.Str(foe.name).Int(foe.level).Int(0).Int(foe.attack).Int(foe.agility).Int(foe.defence);
  out.Int(foe.maxHp).Int(0).Str("Foe").Str(foe.ability1).Str(foe.ability2);
  out.Int(foe.exp).Int(foe.gold).EndLine();
  return out.Text();
}

Foe Feeble(int16_t agility) {
  Foe foe;
  foe.defence = 0;
  foe.maxHp = 1;
  foe.agility = agility;
  return foe;
}

BattleTest::BattleTest() {
  Write("Init.DAT", fixture::CharacterTableFile());
  // The front figures share one colour, while L and R take the character's own, 231 to 247. A test
  // can therefore tell who is drawn, but not which way the figure faces.
  for (int k = 1; k <= 17; ++k) {
    const std::string n = std::to_string(k);
    Write("Stem" + n + ".SPR", FigurePicture(kFrontColour));
    Write("Stem" + n + ".MSK", FigureMask());
    Write("L" + n + ".SPR", FigurePicture(MemberColour(k)));
    Write("L" + n + ".MSK", FigureMask());
    Write("R" + n + ".SPR", FigurePicture(MemberColour(k)));
    Write("R" + n + ".MSK", FigureMask());
  }
  // Tile k of the world's list is a square of colour 100 + k, of the dungeon's 120 + k.
  std::string world, dungeon;
  for (int k = 1; k <= 9; ++k) {
    const std::string n = std::to_string(k);
    world += "T" + n + ".SPR\r\n";
    dungeon += "D" + n + ".SPR\r\n";
    Write("T" + n + ".SPR", testing_support::TilePicture(static_cast<uint8_t>(100 + k)));
    Write("D" + n + ".SPR", testing_support::TilePicture(static_cast<uint8_t>(120 + k)));
  }
  Write("TypeO.Grd", world);
  Write("TypeD.Grd", dungeon);
  common::RecordWriter map;
  // Tile 3 (colour 103, snow) lies in the top-left cell alone and tile 1 (colour 101, grass) fills
  // the other 59, so that corner can be recognised.
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 10; ++column) map.Int(row == 0 && column == 0 ? 3 : 1);
    map.EndLine();
  }
  Write("Field.MAP", map.Text());
  Write("title.SPR", testing_support::TilePicture(7));
  Write("Foe.SPR", FigurePicture(kEnemyColour));
  Write("Foe.MSK", FigureMask());
  Write("Cross.SPR", FigurePicture(kCrossColour, 10));
  Write("Cross.MSK", FigureMask(10));
  // Counting from 1 ties the order of this list to AttackColour: "Hit" is 201, "Miss" 202 and
  // "WandAtt" 211. Moving a stem changes its colour.
  int kind = 1;
  for (std::string_view stem : {"Hit", "Miss", "Axeatt", "SwdAtt", "StarAtt", "StaffAtt", "Clawatt",
                                "MaceAtt", "LandSAtt", "Arrowatt", "WandAtt"}) {
    Write(std::string(stem) + ".SPR", FigurePicture(AttackColour(kind++), 8));
    Write(std::string(stem) + ".MSK", FigureMask(8));
  }
  for (std::string_view stem : kEffectStems) {
    Write(std::string(stem) + ".SPR", FigurePicture(EffectColour(stem), 8));
    Write(std::string(stem) + ".MSK", FigureMask(8));
  }
  Write("Game.Pal", Palette(20));
  Write("Treasure.Pal", Palette(40));
  Write("Treasure.Pic", testing_support::ScreenPicture(5));
  // The leader's castle, and 16 others far away.
  common::RecordWriter manors;
  // Record 1 starts with the same 21 as the walker's position; the other 16 hold 200 there, so
  // they cannot be taken for the castle he stands on.
  for (int k = 1; k <= 17; ++k)
    manors.Str("Manor")
        .Int(k == 1 ? 21 : 200)
        .Int(13)
        .Int(100)
        .Int(40)
        .Str(k == 1 ? "Fasdar" : "Far Hall")
        .Int(k)
        .Str(k == 1 ? "Daithen" : "Far")
        .EndLine();
  Write("Manor.DAT", manors.Text());
  // Empty files are enough here, since RunAsWorld pairs each of these names with a routine in its
  // own table.
  for (std::string_view program : {"Zorv.GAM", "Home.GAM", "Cave.GAM"}) Write(program, "");
  WriteTables();
  WriteParty({Stats{}});
  WriteEnemyFile("grasenem.ene", {Foe{}});
}

void BattleTest::WriteTables() {
  struct Ability {
    const char* name;
    int cost;
    const char* kind;
    const char* effect;
  };
  // Each effect named in the last column must also be in kEffectStems, or the constructor writes
  // no picture for it. The costs are relied on by tests that count the points left, such as 9 - 6
  // = 3 after Cure.
  const Ability abilities[] = {
      {"Heal", 3, "N", "Heal"},     {"Cure", 6, "N", "Heal"},       {"Revive", 15, "N", "Revive"},
      {"Boost", 4, "N", "Boost"},   {"Silence", 5, "N", "Silence"}, {"Fly", 2, "E", "Fire"},
      {"6Str At", 10, "2", "Fire"}, {"Fire", 2, "I", "Fire"},       {"Stun", 3, "P", "Stun"},
      {"Blast", 8, "A", "Blast"},   {"A Slash", 6, "A", "Blast"},   {"Doom", 16, "K", "Blast"},
  };
  common::RecordWriter table;
  for (const Ability& a : abilities)
    table.Str(a.name).Int(a.cost).Int(0).Str(a.kind).Str(a.effect).EndLine();
  Write("Ability.sav", table.Text());
  common::RecordWriter items;
  // Slots 0 to 2 show "Potion", 3 to 8 "Recover", and 9 to 12 are the attack items with "Blast".
  for (int slot = 0; slot <= 12; ++slot) {
    const bool attack = slot >= 9;
    items.Str(kGameItems[static_cast<size_t>(slot)]).Int(10).Str(attack ? "A" : "N");
    items.Str(attack ? "Blast" : slot < 3 ? "Potion" : "Recover").Int(0).EndLine();
  }
  Write("Equipmnt.sav", items.Text());
  // The abilities of characters 1 and 2.
  Write("GuardA1.SAV", "\"Fire\",\"Fly\",\"Cure\",\"Silence\",\"6Str At\",\"Blast\"\r\n");
  // "Nowhere" has no record in the ability table above; it must stay that way for the test of an
  // unknown ability.
  Write("ElkA1.SAV", "\"Heal\",\"Revive\",\"Boost\",\"Stun\",\"Doom\",\"Nowhere\"\r\n");
}

void BattleTest::WriteParty(const std::vector<Stats>& members) {
  std::vector<int16_t> line;
  for (size_t k = 0; k < members.size(); ++k) line.push_back(static_cast<int16_t>(k + 1));
  testing_support::WriteSlot(folder, 1, line, walker);
  for (size_t k = 0; k < members.size(); ++k)
    Write("Stem" + std::to_string(k + 1) + "1.SAV", MemberLine(members[k]));
  std::array<int16_t, 13> counts;
  counts.fill(3);
  testing_support::WriteItems(folder, kGameItems, counts);
}

void BattleTest::WriteEnemyFile(std::string_view name, const std::vector<Foe>& foes) {
  // As many records as the largest draw may read: the given ones, the last of them repeated.
  std::string file;
  // The list must hold at least one foe, because the index is clamped to the last one. With two
  // foes, record 0 is the first and records 1 to 59 are the second.
  for (size_t i = 0; i < 60; ++i) file += EnemyLine(foes[std::min(i, foes.size() - 1)]);
  Write(name, file);
}

common::Module& BattleTest::Start(std::string_view keys, double clock) {
  // The old module goes before the machine it was built on is replaced. References returned by an
  // earlier Start are dead from here on, so a test copies what it still needs first.
  module_.reset();
  platform::Machine& machine = StartMachine(keys, clock);
  machine.SetGraphicsMode();
  module_ = std::make_unique<common::Module>(machine, "ZORV");
  common::Module& m = *module_;
  common::LoadCharacterTable(m);
  common::CountParty(m);
  common::LoadScreen(m, "Field.MAP");
  common::LoadPicture(m, "Stem1.SPR", m.WalkerPicture);
  common::LoadPicture(m, "Stem1.MSK", m.WalkerMask);
  common::Delay(m, 0);
  // Enemies, turn and flags set before Start would be lost here.
  b.Reset();
  return m;
}

int BattleTest::RunAsWorld(void (*program)(platform::Machine&), std::string_view keys) {
  Start(keys);
  const common::Program programs[] = {
      {"Zorv.GAM", "ZORV", program},
      {"Home.GAM", "HOME", &testing_support::ProgramLeftOut},
      {"Cave.GAM", "CAVE", &testing_support::ProgramLeftOut},
  };
  return common::RunGame(Machine(), programs, "Zorv.GAM");
}

void BattleTest::SetEnemies(const Foe& foe, int count) {
  // A default Foe gives the group 28 experience and 40 gold, not the 3 and 15 of its record;
  // expected rewards must count the added 25.
  b.Enemy = {foe.name,     foe.attack,   foe.agility,  foe.defence,
             foe.ability1, foe.ability2, foe.exp + 25, foe.gold + 25};
  // Slots run from 1, and the absent enemies get full hit points too, so EnemyAlive, not EnemyHP,
  // tells who is in the battle.
  for (int k = 1; k <= 6; ++k) {
    b.EnemyMaxHP[k] = foe.maxHp;
    b.EnemyHP[k] = foe.maxHp;
    b.EnemyAlive[k] = k <= count ? 1 : 0;
  }
  common::Module& m = *module_;
  common::LoadPicture(m, "Foe.SPR", m.EnemyPicture);
  common::LoadPicture(m, "Foe.MSK", m.EnemyMask);
}

void BattleTest::DrawScreen() {
  battle::DrawBattleScreen(*module_, b, Ground());
}

// The map is the one Start loads and the position the one WriteParty saves, so both must change
// together.
battle::BattleGround BattleTest::Ground(battle::BattleForm form) const {
  return {std::move(form), "Field.MAP", walker};
}

}  // namespace battle_test
