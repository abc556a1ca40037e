// What a new game starts from: the 17 characters' first records and abilities, the first
// inventory, and the number of StatSheet pages of the six characters the player may choose. The
// start program writes a new game from these tables and the data generator ships the empty save
// slots and the sheets from the same ones, so the two can never disagree.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/module.h"

namespace common {

struct StartingMember {
  int16_t characterNumber;
  // The MemberFile and the AbilityFile as a new game spells them: stem + slot + extension.
  std::string_view stem, extension;
  std::string_view abilityStem, abilityExtension;
  int16_t hp, ap, intelligence, agility, attack, defence;
  std::string_view weapon, armour;
  int32_t gold, nextExp;
  int16_t weaponKind;
  std::array<std::string_view, 6> abilities;
};

// In the order a new game writes the files. The spellings of the names are the game's own (the
// Amazon's ".Sav", the Elk's "Elka"): names are matched without regard to case, so they are the
// same files the other programs read as "Amazon1.SAV" and "ElkA1.SAV".
// clang-format off
inline constexpr std::array<StartingMember, 17> kStartingMembers = {{
    {1, "Guard", ".SAV", "GuardA", ".SAV", 30, 10, 65, 70, 9, 13, "Throwing Axe", "Leather Armour",
     200, 100, 3, {"Fire", "Db Slsh", "Boost", "A Slash", "Meteor", "Fln Axe"}},
    {2, "Elk", ".SAV", "Elka", ".Sav", 25, 15, 70, 65, 10, 7, "Wooden Sword", "Cloth Armour",
     50, 75, 4, {"Db Slsh", "Boost", "Cure", "Tnd Spn", "Fln Swd", "Elk Crg"}},
    {3, "Amazon", ".Sav", "AmazonA", ".SAV", 23, 5, 65, 68, 7, 7, "Wooden Spear", "Cloth Armour",
     50, 115, 9, {"Punch", "Kick", "Db Sper", "A Slash", "Tnd Spn", "Vn Tngl"}},
    {16, "Cleric", ".SAV", "ClericA", ".SAV", 23, 10, 75, 62, 8, 13, "Short Mace", "Leather",
     100, 60, 8, {"Heal", "Cure", "Ice", "Revive", "Tnd Spn", "Mce Trw"}},
    {17, "Goblin", ".SAV", "GoblinA", ".SAV", 21, 11, 60, 63, 8, 7, "Dagger", "Cloth Armour",
     300, 125, 4, {"Punch", "Kick", "Heal", "Tnd Spn", "Jmp Stk", "Gbl Bte"}},
    {9, "Warrior", ".SAV", "WarrA", ".SAV", 25, 10, 65, 57, 13, 13, "Short Sword",
     "Leather Armour", 100, 200, 4, {"Punch", "Kick", "Db Slsh", "Boost", "A Slash", "Canyon"}},
    {7, "Knight", ".SAV", "KnightA", ".SAV", 30, 5, 60, 65, 7, 7, "Wooden Spear", "Cloth Armour",
     150, 210, 9, {"Db Sper", "A Slash", "Tnd Spn", "H Restr", "Meteor", "Bv Chrg"}},
    {8, "Dwarf", ".SAV", "DwarfA", ".SAV", 25, 7, 63, 60, 9, 7, "Throwing Axe", "Cloth Armour",
     200, 120, 3, {"Punch", "Kick", "A Slash", "H Restr", "Dwv Hdb", "Fln Axe"}},
    {4, "Mage", ".SAV", "MageA", ".SAV", 23, 25, 70, 50, 7, 7, "Wooden Staff", "Heavy Cloak",
     200, 75, 6, {"Meteor", "Canyon", "Cure", "Fly", "Stf Trw", "Revive"}},
    {10, "Wizard", ".SAV", "WizardA", ".SAV", 20, 20, 70, 55, 10, 7, "Iron Staff", "Cloak",
     500, 105, 6, {"Lightng", "Elc Shk", "Tornado", "Hurrcne", "Erth Qk", "H Restr"}},
    {11, "Friar", ".SAV", "FriarA", ".SAV", 20, 20, 75, 50, 10, 5, "Iron Staff", "Cloak",
     150, 80, 6, {"Heal", "Cure", "H Restr", "Revive", "Shield", "Stf Trw"}},
    {12, "Elf", ".SAV", "ElfA", ".SAV", 21, 7, 70, 60, 7, 6, "Wooden Arrow", "Elven Cloth",
     150, 55, 10, {"DA Shot", "Fire", "Shield", "Cure", "Silence", "Bow Hit"}},
    {13, "Centaur", ".SAV", "CentA", ".SAV", 25, 8, 65, 73, 10, 13, "Short Spear",
     "Leather Armour", 150, 100, 9, {"Db Sper", "Heal", "Cure", "Meteor", "Freeze", "Cnt Kck"}},
    {14, "Fighter", ".SAV", "FightA", ".SAV", 25, 10, 75, 70, 10, 7, "Wooden Sword",
     "Cloth Armour", 200, 80, 4, {"Suplex", "Wind", "Shp Str", "Erth Qk", "Canyon", "Bck Brk"}},
    {5, "Ninja", ".SAV", "NinjaA", ".SAV", 30, 15, 80, 75, 10, 5, "Wooden Sword", "Ninja Cloth",
     300, 65, 4, {"Punch", "Kick", "Db Slsh", "Nnj Flp", "Tnd Spn", "6Str At"}},
    {15, "Dragon", ".SAV", "DragonA", ".SAV", 30, 10, 65, 55, 9, 8, "Claws", "Dragon Scales",
     250, 75, 7, {"Heal", "Cure", "Shield", "Fre Bth", "Ice Bth", "Lgt Bth"}},
    {6, "Zorv", ".SAV", "ZorvA", ".SAV", 30, 30, 80, 60, 10, 7, "Weapon Wand", "Cloth Cape",
     100, 200, 11, {"H Restr", "Quicken", "Shield", "Boost", "Blk Hol", "Zrv Lgt"}},
}};
// clang-format on

// The starting member of a character; "Subscript out of range" outside 1..17.
const StartingMember& StartingMemberOf(int16_t characterNumber);
// Its MemberFile and AbilityFile in slot n, spelled as a new game writes them.
std::string StartingMemberFileName(const StartingMember& member, int16_t slot);
std::string StartingAbilityFileName(const StartingMember& member, int16_t slot);
// Its MemberFile's record before the first battle: full HP and AP, no experience, level 1.
MemberRecord StartingRecord(const StartingMember& member);
// The one line of its AbilityFile.
std::string StartingAbilitiesText(const StartingMember& member);

struct StartingItem {
  std::string_view name;
  int16_t count;
};
// Inventory slots 0..12 of a new game.
inline constexpr std::array<StartingItem, 13> kStartingItems = {{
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
// The ItemFile of a new game: the 13 names on one line, their counts on the next.
std::string StartingItemsText();

// The number of StatSheet pages of characters 1..6; "Init.DAT" does not hold it.
inline constexpr std::array<int16_t, 6> kStatSheetPageCounts = {3, 4, 3, 3, 3, 2};

}  // namespace common
