// What the programs fix by themselves and the data must agree with.
#pragma once

#include <array>
#include <string>
#include <utility>

namespace content::validate {

// Shares its order with kAbilityStems, so an index means the same character in both; add or move
// entries in both together.
inline const std::array<std::string, 17> kStems = {
    "Guard",  "Elk",   "Amazon", "Mage",    "Ninja",   "Zorv",   "Knight", "Dwarf", "Warrior",
    "Wizard", "Friar", "Elf",    "Centaur", "Fighter", "Dragon", "Cleric", "Goblin"};
// Not always the stem plus A: Warrior, Centaur and Fighter are shortened to WarrA, CentA and
// FightA, so the table cannot be built from kStems.
inline const std::array<std::string, 17> kAbilityStems = {
    "GuardA",  "ElkA",   "AmazonA", "MageA", "NinjaA", "ZorvA",   "KnightA", "DwarfA", "WarrA",
    "WizardA", "FriarA", "ElfA",    "CentA", "FightA", "DragonA", "ClericA", "GoblinA"};
inline const std::array<std::string, 13> kItemNames = {"Herb",  "Hlg W", "Hlg S", "Elixr", "Rcv F",
                                                       "Rcv R", "Rev M", "Shd M", "Bst M", "Fre S",
                                                       "Eth S", "Wnd S", "Ltn S"};
// The first of a pair is unique, the second is not: Elc Shk and Electric both give Electric,
// NinjFlip and Nnj Flp both give NinjFlip. Search by the first.
inline const std::array<std::pair<const char*, const char*>, 21> kEnemyAbilities = {{
    {"Fire", "Fire"},        {"Punch", "Punch"},       {"Gbl Bte", "GobBite"},
    {"Erth Qk", "EarthQua"}, {"Lightng", "Lightnig"},  {"Meteor", "Meteor"},
    {"Canyon", "Canyon"},    {"Freeze", "Freeze"},     {"Ice", "Ice"},
    {"Elc Shk", "Electric"}, {"Electric", "Electric"}, {"NinjFlip", "NinjFlip"},
    {"Nnj Flp", "NinjFlip"}, {"Wind", "Wind"},         {"Tornado", "Tornado"},
    {"Hurrcne", "Hurrican"}, {"Kick", "Kick"},         {"Fre Bth", "FireBreh"},
    {"Ice Bth", "IceBreth"}, {"Lgt Bth", "LightBre"},  {"Stf Trw", "Stafftrw"},
}};
// Capitals are uneven, as in Axeatt and SwdAtt; a lookup through Checker ignores case, a plain
// comparison does not.
inline const std::array<std::string, 11> kAttackStems = {
    "Hit",     "Miss",    "Axeatt",   "SwdAtt",   "StarAtt", "StaffAtt",
    "Clawatt", "MaceAtt", "LandSAtt", "Arrowatt", "WandAtt"};
inline const std::array<std::pair<const char*, int>, 16> kScenePages = {{
    {"Aboo", 9},
    {"Aboo2", 3},
    {"Aboo3", 10},
    {"Rezmus1", 1},
    {"Rezmus2", 4},
    {"Rezmus3", 1},
    {"Dragon", 7},
    {"Robot", 7},
    {"Viira", 7},
    {"Zodiac", 3},
    {"Zodiac5", 3},
    {"Doctor", 3},
    {"SickKing", 2},
    {"SckKing2", 3},
    {"Doctor2", 2},
    {"Elise", 9},
}};
// The cut-scene program's scenes, then its closing pages.
inline const std::array<std::pair<const char*, int>, 9> kCutScenePages = {{
    {"Scene1", 5},
    {"Scene2", 6},
    {"Scene3", 3},
    {"Scene4", 4},
    {"Scene5", 5},
    {"Scene6", 6},
    {"Scene7", 5},
    {"Scene8", 4},
    {"Ending", 8},
}};
// CheckPlaceRecords wants each name in Cave.DAT, spelled exactly like this. With the two passages
// they take 11 of the 13 records.
inline const std::array<std::string, 9> kGatedDungeons = {
    "Zodiac Cave",    "Misty Tower",   "The Apocalypse", "Aboo's Cavern",    "Heftak Ruins",
    "Masreth's Cave", "Rezmus' Ruins", "Viira's Tower",  "Tower of Infinite"};

// Strips blanks at the end only; a string of nothing but blanks becomes empty.
inline std::string Trim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// A name that a DOS file name can hold.
inline bool FileNameChars(const std::string& s) {
  // A dot fails, so a stem cannot bring its own extension. The cast matters because isalnum is
  // undefined for negative char values.
  for (char ch : s)
    if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-')) return false;
  return !s.empty();
}

}  // namespace content::validate
