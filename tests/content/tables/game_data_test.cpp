/*
 * Builds game folders with content::WriteTables in a temporary folder, then judges them by reading
 * files back or by running the validator. BrokenFolder damages one thing in a fresh folder per row
 * of kBreakages and looks for the expected file and rule among the reported problems. Further
 * tests rebuild over saved games, look up the files a new game needs, and compare picture stems in
 * the tables with the picture list. The test on ZORV_GAME_DIR instead checks a folder that exists
 * before the test starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "common/text_record.h"
#include "content/tables/game_files.h"
#include "content/tables/picture_names.h"
#include "content/tables/write_tables.h"
#include "content/validate/validator.h"
#include "tests/support/temp_game_folder.h"

namespace {

using content::validate::Problem;
using testing_support::TempGameFolder;

std::string Dump(const std::vector<Problem>& problems) {
  std::string text;
  for (const auto& p : problems) text += p.file + ": " + p.rule + "\n";
  return text;
}

// The file name must match exactly, letter case included, while the rule needs to be just a part
// of the reported text. Further problems in the list do no harm, so a breakage may set off several
// rules at once.
bool Names(const std::vector<Problem>& problems, const std::string& file, const std::string& rule) {
  return std::any_of(problems.begin(), problems.end(), [&](const Problem& p) {
    return p.file == file && p.rule.find(rule) != std::string::npos;
  });
}

// Gives the first 60 codes of a map in reading order, ten to a row, so index 13 is column 3 of the
// second row.
std::vector<int16_t> ReadMap(const TempGameFolder& f, const std::string& name) {
  common::RecordReader r(f.ReadBack(name));
  std::vector<int16_t> codes;
  for (int i = 0; i < 60; ++i) codes.push_back(r.ReadInt16());
  return codes;
}

// The copy does not check lengths: codes must not be longer than CellCodes. The 60 codes ReadMap
// gives are what callers pass back here.
void WriteMap(const TempGameFolder& f, const std::string& name, const std::vector<int16_t>& codes) {
  content::CellCodes cells{};
  std::copy(codes.begin(), codes.end(), cells.begin());
  f.Write(name, content::MapFileText(cells));
}

// Runs with the default options, where the breakage tests below switch the picture checks off.
TEST(GameData, GeneratedGameFolderPassesTheValidator) {
  content::validate::ValidateOptions options;
  const auto problems = content::validate::ValidateGameFolder(ZORV_GAME_DIR, options);
  EXPECT_TRUE(problems.empty()) << Dump(problems);
}

TEST(GameData, BuildingAgainKeepsTheSavedGames) {
  TempGameFolder f;
  content::WriteTables(f.Path());
  // A game saved in slot 2, its slot file spelled as a program rewrote it.
  std::filesystem::remove(f.Path() / "Game2.sav");
  // The capitals matter: the second build has to see this as slot 2's file, leave its text alone
  // and not put a new Game2.sav beside it. Telling the two names apart takes a file system that
  // respects letter case.
  f.Write("GAME2.SAV", "1,0,0,0,0,0\r\n21,13,100,40\r\n");
  f.Write("clip.brd", "2\r\n");
  content::WriteTables(f.Path());
  EXPECT_EQ(f.ReadBack("GAME2.SAV"), "1,0,0,0,0,0\r\n21,13,100,40\r\n");
  EXPECT_FALSE(std::filesystem::exists(f.Path() / "Game2.sav"));
  EXPECT_EQ(f.ReadBack("clip.brd"), "2\r\n");
}

TEST(GameData, ANewGameFindsEveryFileItDeletes) {
  TempGameFolder f;
  content::WriteTables(f.Path());
  // Each name ends in the slot number, and the extension's spelling is part of what is checked:
  // Amazon2.Sav but Elk2.SAV in the first list, Elka2.Sav but AmazonA2.SAV in the second.
  for (int n = 1; n <= 3; ++n) {
    const std::string s = std::to_string(n);
    for (const char* stem :
         {"Guard", "Elk", "Amazon", "Cleric", "Goblin", "Warrior", "Knight", "Dwarf", "Mage",
          "Wizard", "Friar", "Elf", "Centaur", "Fighter", "Ninja", "Dragon", "Zorv"})
      EXPECT_FALSE(
          f.ReadBack(std::string(stem) + s + (std::string(stem) == "Amazon" ? ".Sav" : ".SAV"))
              .empty())
          << stem;
    for (const char* stem :
         {"GuardA", "Elka", "AmazonA", "ClericA", "GoblinA", "WarrA", "KnightA", "DwarfA", "MageA",
          "WizardA", "FriarA", "ElfA", "CentA", "FightA", "NinjaA", "DragonA", "ZorvA"})
      EXPECT_FALSE(
          f.ReadBack(std::string(stem) + s + (std::string(stem) == "Elka" ? ".Sav" : ".SAV"))
              .empty())
          << stem;
    // An unused slot is pinned to its exact text, six zeros here and eight in the story file; for
    // the character and item files it is enough that they are not empty.
    EXPECT_EQ(f.ReadBack("Game" + s + ".sav"), "0,0,0,0,0,0\r\n");
    EXPECT_EQ(f.ReadBack("Daithen" + s + ".SAV"), "0,0,0,0,0,0,0,0\r\n");
    EXPECT_FALSE(f.ReadBack("Item" + s + ".SAV").empty());
  }
  for (const char* name : {"clip.brd", "TownName.Dat", "CutScene.Dat"})
    EXPECT_FALSE(f.ReadBack(name).empty()) << name;
}

struct Breakage {
  // Also becomes the test's name once spaces and punctuation are dropped, so two rows must not
  // differ in those alone.
  const char* what;
  // Gets a folder that has just passed the validator and changes it in place.
  std::function<void(const TempGameFolder&)> breakIt;
  const char* file;
  // A part of the rule's text is enough, see Names.
  const char* rule;
};

class BrokenFolder : public testing::TestWithParam<Breakage> {};

TEST_P(BrokenFolder, IsCaughtByNameOfFileAndRule) {
  TempGameFolder f;
  content::WriteTables(f.Path());
  content::validate::ValidateOptions options;
  options.pictures = false;
  // Without a clean start, a problem that was there before the breakage could match the row and
  // hide that the breakage itself goes unnoticed.
  ASSERT_TRUE(content::validate::ValidateGameFolder(f.Path(), options).empty());
  GetParam().breakIt(f);
  const auto problems = content::validate::ValidateGameFolder(f.Path(), options);
  EXPECT_TRUE(Names(problems, GetParam().file, GetParam().rule)) << Dump(problems);
}

// Drops the last line of a text file.
void DropLastLine(const TempGameFolder& f, const std::string& name) {
  std::string text = f.ReadBack(name);
  // Cuts the final line break first, so that rfind finds the break before the last line; the + 2
  // then keeps that break. Six characters "a\r\nb\r\n" shrink to "a\r\nb", the break is found at
  // 1, and "a\r\n" remains. The file must end in a line break and hold at least two lines.
  text.resize(text.size() - 2);
  text.resize(text.rfind("\r\n") + 2);
  f.Write(name, text);
}

// The first two rows make the same change and expect different reports: one in the town list,
// which is a record short, and one in the map whose tile has lost its record.
const Breakage kBreakages[] = {
    {"a missing town record", [](const TempGameFolder& f) { DropLastLine(f, "Town.DAT"); },
     "Town.DAT", "11 town records"},
    {"a town tile without its record", [](const TempGameFolder& f) { DropLastLine(f, "Town.DAT"); },
     "WORLD213.MAP", "an entrance tile without its record"},
    {"an entrance without a tile",
     [](const TempGameFolder& f) {
       auto m = ReadMap(f, "WORLD020.MAP");
       m[13] = 3;  // the hero's castle becomes a snowfield
       WriteMap(f, "WORLD020.MAP", m);
     },
     "Manor.DAT", "Fasdar: no entrance tile"},
    {"a blocked start cell",
     [](const TempGameFolder& f) {
       // The same cell as in the row above, this time with a code that cannot be walked on,
       // because the new game starts there.
       auto m = ReadMap(f, "WORLD020.MAP");
       m[13] = 11;
       WriteMap(f, "WORLD020.MAP", m);
     },
     "WORLD020.MAP", "the new game starts on a blocked cell"},
    {"a wrong stem",
     [](const TempGameFolder& f) {
       std::string t = f.ReadBack("Init.DAT");
       // Searches from the end, so an earlier "Elk" in the file would stay as it is. The quotes
       // are part of the five characters replaced, which keeps longer stems such as "Elka" from
       // matching. If the stem is not found, replace throws and the test fails.
       const auto at = t.rfind("\"Elk\"");
       t.replace(at, 5, "\"Elkk\"");
       f.Write("Init.DAT", t);
     },
     "Init.DAT", "character 2: the stem must be Elk"},
    {"enemies too strong for a new party",
     [](const TempGameFolder& f) {
       common::RecordWriter w;
       // Replaces the whole list with 43 equal records of 13 fields, so no weaker enemy is left to
       // meet. The picture stem is field 8, counted from 0, where the picture test below looks for
       // it.
       for (int k = 0; k < 43; ++k)
         w.Str("Ogre")
             .Int(5)
             .Int(0)
             .Int(30)
             .Int(60)
             .Int(10)
             .Int(80)
             .Int(0)
             .Str("Ogre")
             .Str("")
             .Str("")
             .Int(50)
             .Int(50)
             .EndLine();
       f.Write("grasenem.ene", w.Text());
     },
     "grasenem.ene", "would never end"},
    {"a walled-in dungeon entrance",
     [](const TempGameFolder& f) {
       auto m = ReadMap(f, "DZodi94.MAP");
       // Cell 54 is column 4 of the bottom row.
       m[54] = 13;
       WriteMap(f, "DZodi94.MAP", m);
     },
     "DZodi94.MAP", "the entrance cell 54 is blocked"},
    {"a skill line past the frame",
     [](const TempGameFolder& f) {
       std::string t = f.ReadBack("OrvaneS.STS");
       // The 16 characters of the old wording become 29, which pushes the line past the frame.
       // Should the wording in the tables change, find fails and replace throws, so this row must
       // be changed with it.
       t.replace(t.find("wakes the fallen"), 16, "wakes every one of the fallen");
       f.Write("OrvaneS.STS", t);
     },
     "OrvaneS.STS", "runs past the frame"},
    {"an item list out of slot order",
     [](const TempGameFolder& f) {
       std::string t = f.ReadBack("Items.EQP");
       // Finds where lines two and three start, then writes line two, line one and the rest. No
       // entry is lost or altered, so the order is all that is wrong.
       const size_t second = t.find("\r\n") + 2, third = t.find("\r\n", second) + 2;
       f.Write("Items.EQP",
               t.substr(second, third - second) + t.substr(0, second) + t.substr(third));
     },
     "Items.EQP", "entry 1: sells the slot of Herb"},
    {"a missing save file",
     [](const TempGameFolder& f) { std::filesystem::remove(f.Path() / "Dwarf2.SAV"); },
     "Dwarf2.SAV", "missing"},
};

INSTANTIATE_TEST_SUITE_P(Validator, BrokenFolder, testing::ValuesIn(kBreakages),
                         [](const testing::TestParamInfo<Breakage>& info) {
                           // GoogleTest accepts letters, digits and underscores in these names and
                           // wants them unique: "a missing town record" becomes
                           // "amissingtownrecord".
                           std::string name;
                           for (char ch : std::string(info.param.what))
                             if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                           return name;
                         });

}  // namespace

namespace {

// The art generator draws what the picture list names; every stem the tables use must be on it,
// unless the programs fix it themselves.
TEST(GameData, EveryPictureTheTablesNameIsOnThePictureList) {
  TempGameFolder f;
  content::WriteTables(f.Path());
  // Starts with the stems the programs fix themselves; the picture list is added below.
  std::set<std::string> listed = {
      "Revive",   "Boost",  "Shield",   "Fire",     "Punch",    "GobBite",  "EarthQua", "Lightnig",
      "Meteor",   "Canyon", "Freeze",   "Ice",      "Electric", "NinjFlip", "Wind",     "Tornado",
      "Hurrican", "Kick",   "FireBreh", "IceBreth", "LightBre", "Stafftrw", "SwdAtt"};
  for (const auto& p : content::PictureNames()) listed.insert(p.stem);
  // Reads a file as one flat run of fields, numbers as text too, so the loops below pick out a
  // column by its first index and the number of fields in a record.
  auto items = [&](const std::string& name) {
    common::RecordReader r(f.ReadBack(name));
    std::vector<std::string> out;
    while (!r.AtEnd()) out.push_back(r.ReadString());
    return out;
  };
  const auto abilities = items("Ability.sav");
  // Five fields to a record with the stem last: indices 4, 9, 14 and so on.
  for (size_t k = 4; k < abilities.size(); k += 5)
    EXPECT_TRUE(listed.count(abilities[k])) << abilities[k];
  const auto equipment = items("Equipmnt.sav");
  for (size_t k = 3; k < equipment.size(); k += 5)
    EXPECT_TRUE(listed.count(equipment[k])) << equipment[k];
  for (const char* file : {"grasenem.ene", "destenem.ene", "grdsenem.ene", "snowenem.ene",
                           "grsnenem.ene", "Dungenem.ene", "Boss.ene"}) {
    const auto enemies = items(file);
    // Thirteen fields to an enemy with the stem at 8, so 8, 21, 34 and so on. A new field in the
    // enemy records must change both numbers.
    for (size_t k = 8; k < enemies.size(); k += 13)
      EXPECT_TRUE(listed.count(enemies[k])) << enemies[k];
  }
  const auto harbours = items("Harbour.dat");
  for (size_t k = 0; k < harbours.size(); k += 10)
    EXPECT_TRUE(listed.count(harbours[k])) << harbours[k];
  const auto characters = items("Init.DAT");
  // The stems of the 17 characters stand together at 85 to 101; the second condition stops the
  // loop from reading past the end of a shorter file.
  for (size_t k = 85; k < 102 && k < characters.size(); ++k)
    EXPECT_TRUE(listed.count(characters[k])) << characters[k];
}

}  // namespace
