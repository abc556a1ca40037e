// A new game: every file of the slot written from the tables built into the start program. Nothing
// is read; the games differ only in their slot and their leader.
#include <array>
#include <string>
#include <string_view>

#include "common/text_record.h"
#include "title/title.h"

namespace title {

namespace {

struct StartingMember {
  int16_t characterNumber;
  std::string_view stem;  // of the MemberFile
  std::string_view extension;
  int16_t hp, ap, intelligence, agility, attack, defence;
  std::string_view weapon, armour;
  int32_t gold, nextExp;
  int16_t weaponKind;
  std::string_view abilityStem, abilityExtension;
  std::array<std::string_view, 6> abilities;
};

// In the order the files are written. The spellings of the names are the game's own (the Amazon's
// ".Sav", the Elk's "Elka"): names are matched without regard to case, so they are the same files
// the other programs read as "Amazon1.SAV" and "ElkA1.SAV".
// clang-format off
constexpr std::array<StartingMember, 17> kStartingMembers = {{
    {1, "Guard", ".SAV", 30, 10, 65, 70, 9, 13, "Throwing Axe", "Leather Armour", 200, 100, 3,
     "GuardA", ".SAV", {"Fire", "Db Slsh", "Boost", "A Slash", "Meteor", "Fln Axe"}},
    {2, "Elk", ".SAV", 25, 15, 70, 65, 10, 7, "Wooden Sword", "Cloth Armour", 50, 75, 4,
     "Elka", ".Sav", {"Db Slsh", "Boost", "Cure", "Tnd Spn", "Fln Swd", "Elk Crg"}},
    {3, "Amazon", ".Sav", 23, 5, 65, 68, 7, 7, "Wooden Spear", "Cloth Armour", 50, 115, 9,
     "AmazonA", ".SAV", {"Punch", "Kick", "Db Sper", "A Slash", "Tnd Spn", "Vn Tngl"}},
    {16, "Cleric", ".SAV", 23, 10, 75, 62, 8, 13, "Short Mace", "Leather", 100, 60, 8,
     "ClericA", ".SAV", {"Heal", "Cure", "Ice", "Revive", "Tnd Spn", "Mce Trw"}},
    {17, "Goblin", ".SAV", 21, 11, 60, 63, 8, 7, "Dagger", "Cloth Armour", 300, 125, 4,
     "GoblinA", ".SAV", {"Punch", "Kick", "Heal", "Tnd Spn", "Jmp Stk", "Gbl Bte"}},
    {9, "Warrior", ".SAV", 25, 10, 65, 57, 13, 13, "Short Sword", "Leather Armour", 100, 200, 4,
     "WarrA", ".SAV", {"Punch", "Kick", "Db Slsh", "Boost", "A Slash", "Canyon"}},
    {7, "Knight", ".SAV", 30, 5, 60, 65, 7, 7, "Wooden Spear", "Cloth Armour", 150, 210, 9,
     "KnightA", ".SAV", {"Db Sper", "A Slash", "Tnd Spn", "H Restr", "Meteor", "Bv Chrg"}},
    {8, "Dwarf", ".SAV", 25, 7, 63, 60, 9, 7, "Throwing Axe", "Cloth Armour", 200, 120, 3,
     "DwarfA", ".SAV", {"Punch", "Kick", "A Slash", "H Restr", "Dwv Hdb", "Fln Axe"}},
    {4, "Mage", ".SAV", 23, 25, 70, 50, 7, 7, "Wooden Staff", "Heavy Cloak", 200, 75, 6,
     "MageA", ".SAV", {"Meteor", "Canyon", "Cure", "Fly", "Stf Trw", "Revive"}},
    {10, "Wizard", ".SAV", 20, 20, 70, 55, 10, 7, "Iron Staff", "Cloak", 500, 105, 6,
     "WizardA", ".SAV", {"Lightng", "Elc Shk", "Tornado", "Hurrcne", "Erth Qk", "H Restr"}},
    {11, "Friar", ".SAV", 20, 20, 75, 50, 10, 5, "Iron Staff", "Cloak", 150, 80, 6,
     "FriarA", ".SAV", {"Heal", "Cure", "H Restr", "Revive", "Shield", "Stf Trw"}},
    {12, "Elf", ".SAV", 21, 7, 70, 60, 7, 6, "Wooden Arrow", "Elven Cloth", 150, 55, 10,
     "ElfA", ".SAV", {"DA Shot", "Fire", "Shield", "Cure", "Silence", "Bow Hit"}},
    {13, "Centaur", ".SAV", 25, 8, 65, 73, 10, 13, "Short Spear", "Leather Armour", 150, 100, 9,
     "CentA", ".SAV", {"Db Sper", "Heal", "Cure", "Meteor", "Freeze", "Cnt Kck"}},
    {14, "Fighter", ".SAV", 25, 10, 75, 70, 10, 7, "Wooden Sword", "Cloth Armour", 200, 80, 4,
     "FightA", ".SAV", {"Suplex", "Wind", "Shp Str", "Erth Qk", "Canyon", "Bck Brk"}},
    {5, "Ninja", ".SAV", 30, 15, 80, 75, 10, 5, "Wooden Sword", "Ninja Cloth", 300, 65, 4,
     "NinjaA", ".SAV", {"Punch", "Kick", "Db Slsh", "Nnj Flp", "Tnd Spn", "6Str At"}},
    {15, "Dragon", ".SAV", 30, 10, 65, 55, 9, 8, "Claws", "Dragon Scales", 250, 75, 7,
     "DragonA", ".SAV", {"Heal", "Cure", "Shield", "Fre Bth", "Ice Bth", "Lgt Bth"}},
    {6, "Zorv", ".SAV", 30, 30, 80, 60, 10, 7, "Weapon Wand", "Cloth Cape", 100, 200, 11,
     "ZorvA", ".SAV", {"H Restr", "Quicken", "Shield", "Boost", "Blk Hol", "Zrv Lgt"}},
}};
// clang-format on

struct StartingItem {
  std::string_view name;
  int16_t count;
};
constexpr std::array<StartingItem, 13> kStartingItems = {{
    {"Herb", 3},
    {"Hlg W", 0},
    {"Hlg S", 0},
    {"Elixr", 2},
    {"Rcv F", 0},
    {"Rcv R", 0},
    {"Rev M", 0},
    {"Shd M", 0},
    {"Bst M", 0},
    {"Fre S", 0},
    {"Eth S", 0},
    {"Wnd S", 0},
    {"Ltn S", 0},
}};

void WriteFile(Title& t, const std::string& name, const common::RecordWriter& out) {
  t.machine.Files().Rewrite(name, out.Text());
}

}  // namespace

void SetStartPosition(Title& t) {
  // Only the hero has a start of his own; any other leader keeps what the position holds.
  if (t.ChosenCharacter == 1) t.WorldPosition = {21, 13, 100, 40};
}

void CreateNewGame(Title& t, int16_t n) {
  const std::string slot = std::to_string(n);
  SetStartPosition(t);

  common::RecordWriter slotFile;
  slotFile.Int(t.ChosenCharacter);
  for (int k = 2; k <= 6; ++k) slotFile.Int(0);
  const common::Position& at = t.WorldPosition;
  slotFile.EndLine().Int(at.sector).Int(at.cell).Int(at.x).Int(at.y).EndLine();
  WriteFile(t, "Game" + slot + ".sav", slotFile);

  for (const StartingMember& c : kStartingMembers) {
    common::RecordWriter member;
    member.Int(c.hp).Int(c.hp).Int(c.ap).Int(c.ap);
    member.Int(c.intelligence).Int(c.agility).Int(c.attack).Int(c.defence);
    member.Str(c.weapon).Str(c.armour);
    member.Int(0).Int(1).Int(c.gold).Int(c.nextExp).Int(c.weaponKind).EndLine();
    WriteFile(t, std::string(c.stem) + slot + std::string(c.extension), member);

    common::RecordWriter abilities;
    for (std::string_view name : c.abilities) abilities.Str(name);
    WriteFile(t, std::string(c.abilityStem) + slot + std::string(c.abilityExtension),
              abilities.EndLine());
  }

  common::RecordWriter items;
  for (const StartingItem& item : kStartingItems) items.Str(item.name);
  items.EndLine();
  for (const StartingItem& item : kStartingItems) items.Int(item.count);
  WriteFile(t, "Item" + slot + ".SAV", items.EndLine());

  WriteFile(t, "clip.brd", common::RecordWriter().Int(n).EndLine());
  ResetStoryProgress(t, n);
}

void ResetStoryProgress(Title& t, int16_t n) {
  // The story's progress is kept under the hero's name whoever leads.
  common::RecordWriter progress;
  for (int i = 0; i < 8; ++i) progress.Int(0);
  WriteFile(t, "Daithen" + std::to_string(n) + ".SAV", progress.EndLine());
}

}  // namespace title
