/*
 * Crosses thirteen grades of make with short lists of weapon and armour kinds, and writes the
 * result as ten weapon and six armour page files. Offers lays the pairs out grade by grade;
 * WriteEquipmentStores cuts that row into runs of 13 and works out level, name, price and strength
 * from each grade and kind. The page counts are fixed numbers, so they must change together with
 * the lists.
 */
#include "content/tables/equipment_stores.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/text_record.h"
#include "content/tables/game_files.h"

namespace content {

namespace {

// Thirteen grades of make, from the village smith to the relics of the last towers.
const char* const kMaterials[13] = {"Bronze",  "Iron",    "Steel", "Silver", "Battle",
                                    "Royal",   "Mithril", "Elven", "Runic",  "Dragon",
                                    "Crystal", "Holy",    "Zodiac"};

struct Line {
  const char* noun;
  int16_t weaponKind;  // the attack picture; 0 for armour
  // Added to the value of the grade: a Bronze Axe has strength 14 + 8 * 0 + 2 = 16.
  int bonus;
  // At most six for a weapon and ten for armour; the writing loops leave out names past that.
  std::vector<const char*> classes;
};

const std::vector<Line> kWeapons = {
    {"Axe", 3, 2, {"Guard", "Dwarf", "Warrior"}},
    {"Sword", 4, 0, {"Elk", "Warrior", "Fighter", "Ninja", "Goblin", "Knight"}},
    {"Spear", 9, 1, {"Amazon", "Knight", "Centaur"}},
    {"Mace", 8, 1, {"Cleric", "Friar", "Dwarf"}},
    {"Staff", 6, -3, {"Mage", "Wizard", "Friar", "Cleric"}},
    {"Arrows", 10, 0, {"Elf", "Centaur", "Amazon"}},
    {"Claws", 7, 1, {"Dragon", "Fighter", "Goblin"}},
    {"Wand", 11, -2, {"Zorv", "Mage", "Wizard"}},
    {"Stars", 5, -1, {"Ninja", "Goblin"}},
    {"Dagger", 4, -2, {"Goblin", "Ninja", "Elf", "Fighter", "Guard"}},
};
const std::vector<Line> kArmours = {
    {"Mail", 0, 3, {"Guard", "Knight", "Warrior", "Dwarf", "Centaur", "Cleric"}},
    {"Leather",
     0,
     0,
     {"Elk", "Amazon", "Fighter", "Goblin", "Ninja", "Elf", "Guard", "Centaur", "Warrior",
      "Dwarf"}},
    {"Robe", 0, -3, {"Mage", "Wizard", "Friar", "Cleric", "Zorv"}},
    {"Cloak", 0, -2, {"Ninja", "Elf", "Mage", "Zorv", "Goblin", "Amazon"}},
    {"Scales", 0, 2, {"Dragon"}},
    {"Cape", 0, -1, {"Zorv", "Wizard", "Friar", "Elk", "Fighter", "Dragon"}},
};

// The halved grade makes the steps alternate between 1 and 2: grades 0 to 4 give levels 1, 2, 4,
// 5, 7, and grade 12 gives 19.
int16_t MinLevel(int grade) {
  return static_cast<int16_t>(1 + grade + grade / 2);
}
int32_t Price(int grade, double scale) {
  // At scale 1.0 grade 0 costs 60 and grade 1 costs 275, the fraction being cut off.
  return std::min<int32_t>(32000, static_cast<int32_t>(scale * 60 * std::pow(grade + 1, 2.2)));
}

struct Offer {
  int grade;
  // Points into the list given to Offers, which must outlive the offers.
  const Line* line;
};

std::vector<Offer> Offers(const std::vector<Line>& lines) {
  std::vector<Offer> out;
  for (int g = 0; g < 13; ++g)
    for (const auto& l : lines) out.push_back({g, &l});
  return out;
}

}  // namespace

void WriteEquipmentStores(const std::filesystem::path& gameDir) {
  const auto weapons = Offers(kWeapons);  // 130 offers: ten pages of 13
  for (int page = 0; page < 10; ++page) {
    common::RecordWriter w;
    for (int k = 0; k < 13; ++k) {
      // A page does not end with a grade: the first holds the ten Bronze kinds and three of Iron.
      // The index is unchecked, so fewer than 130 offers would read past the end.
      const auto& o = weapons[page * 13 + k];
      const int strength = 14 + 8 * o.grade + o.line->bonus;
      w.Int(MinLevel(o.grade)).Str(std::string(kMaterials[o.grade]) + " " + o.line->noun);
      w.Int(Price(o.grade, 1.0)).Str(o.line->noun).Int(strength).Int(0).Int(0);
      for (size_t c = 0; c < 6; ++c) w.Str(c < o.line->classes.size() ? o.line->classes[c] : "");
      w.Int(o.line->weaponKind).EndLine();
    }
    WriteGameFile(gameDir, "Weapon" + std::to_string(page + 1) + ".EQP", w.Text());
  }
  const auto armours = Offers(kArmours);  // 78 offers: six pages of 13
  for (int page = 0; page < 6; ++page) {
    common::RecordWriter w;
    for (int k = 0; k < 13; ++k) {
      const auto& o = armours[page * 13 + k];
      const int protection = 14 + 7 * o.grade + o.line->bonus;
      w.Int(MinLevel(o.grade)).Str(std::string(kMaterials[o.grade]) + " " + o.line->noun);
      w.Int(Price(o.grade, 0.9)).Str(o.line->noun).Int(0).Int(protection).Int(0);
      // Short class lists are filled up with empty strings, so each armour record has the same
      // number of fields.
      for (size_t c = 0; c < 10; ++c) w.Str(c < o.line->classes.size() ? o.line->classes[c] : "");
      w.EndLine();
    }
    WriteGameFile(gameDir, "Armour" + std::to_string(page + 1) + ".EQP", w.Text());
  }
}

}  // namespace content
