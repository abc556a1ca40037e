/*
 * Plays the title program's new-game path with key scripts and compares the whole game folder
 * afterwards, byte for byte, with a folder worked out beforehand. Each test first puts files in
 * the folder, keeps a copy of it as a map from name to content, runs the script, and lays the
 * table of slot 2 files over that copy to get the expected result. Because whole maps are
 * compared, a stray file, a missing one or a change to another slot fails just as a wrong slot 2
 * file does.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/programs.h"
#include "tests/title/title_fixture.h"

namespace {

using title_test::TitleTest;

// Every file a new game in slot 2 writes, in the order written, as the game spells its name.
const std::vector<std::pair<std::string, std::string>>& SlotTwoFiles() {
  // Static so that each call returns the same vector: the tests build maps from begin() of one
  // call and end() of another, which would belong to two different vectors if this were returned
  // by value.
  static const std::vector<std::pair<std::string, std::string>> kFiles = {
      {"Game2.sav", "1,0,0,0,0,0\r\n21,13,100,40\r\n"},
      {"Guard2.SAV",
       "30,30,10,10,65,70,9,13,\"Throwing Axe\",\"Leather Armour\",0,1,200,100,3\r\n"},
      {"GuardA2.SAV", "\"Fire\",\"Db Slsh\",\"Boost\",\"A Slash\",\"Meteor\",\"Fln Axe\"\r\n"},
      {"Elk2.SAV", "25,25,15,15,70,65,10,7,\"Wooden Sword\",\"Cloth Armour\",0,1,50,75,4\r\n"},
      {"Elka2.Sav", "\"Db Slsh\",\"Boost\",\"Cure\",\"Tnd Spn\",\"Fln Swd\",\"Elk Crg\"\r\n"},
      {"Amazon2.Sav", "23,23,5,5,65,68,7,7,\"Wooden Spear\",\"Cloth Armour\",0,1,50,115,9\r\n"},
      {"AmazonA2.SAV", "\"Punch\",\"Kick\",\"Db Sper\",\"A Slash\",\"Tnd Spn\",\"Vn Tngl\"\r\n"},
      {"Cleric2.SAV", "23,23,10,10,75,62,8,13,\"Short Mace\",\"Leather\",0,1,100,60,8\r\n"},
      {"ClericA2.SAV", "\"Heal\",\"Cure\",\"Ice\",\"Revive\",\"Tnd Spn\",\"Mce Trw\"\r\n"},
      {"Goblin2.SAV", "21,21,11,11,60,63,8,7,\"Dagger\",\"Cloth Armour\",0,1,300,125,4\r\n"},
      {"GoblinA2.SAV", "\"Punch\",\"Kick\",\"Heal\",\"Tnd Spn\",\"Jmp Stk\",\"Gbl Bte\"\r\n"},
      {"Warrior2.SAV",
       "25,25,10,10,65,57,13,13,\"Short Sword\",\"Leather Armour\",0,1,100,200,4\r\n"},
      {"WarrA2.SAV", "\"Punch\",\"Kick\",\"Db Slsh\",\"Boost\",\"A Slash\",\"Canyon\"\r\n"},
      {"Knight2.SAV", "30,30,5,5,60,65,7,7,\"Wooden Spear\",\"Cloth Armour\",0,1,150,210,9\r\n"},
      {"KnightA2.SAV",
       "\"Db Sper\",\"A Slash\",\"Tnd Spn\",\"H Restr\",\"Meteor\",\"Bv Chrg\"\r\n"},
      {"Dwarf2.SAV", "25,25,7,7,63,60,9,7,\"Throwing Axe\",\"Cloth Armour\",0,1,200,120,3\r\n"},
      {"DwarfA2.SAV", "\"Punch\",\"Kick\",\"A Slash\",\"H Restr\",\"Dwv Hdb\",\"Fln Axe\"\r\n"},
      {"Mage2.SAV", "23,23,25,25,70,50,7,7,\"Wooden Staff\",\"Heavy Cloak\",0,1,200,75,6\r\n"},
      {"MageA2.SAV", "\"Meteor\",\"Canyon\",\"Cure\",\"Fly\",\"Stf Trw\",\"Revive\"\r\n"},
      {"Wizard2.SAV", "20,20,20,20,70,55,10,7,\"Iron Staff\",\"Cloak\",0,1,500,105,6\r\n"},
      {"WizardA2.SAV",
       "\"Lightng\",\"Elc Shk\",\"Tornado\",\"Hurrcne\",\"Erth Qk\",\"H Restr\"\r\n"},
      {"Friar2.SAV", "20,20,20,20,75,50,10,5,\"Iron Staff\",\"Cloak\",0,1,150,80,6\r\n"},
      {"FriarA2.SAV", "\"Heal\",\"Cure\",\"H Restr\",\"Revive\",\"Shield\",\"Stf Trw\"\r\n"},
      {"Elf2.SAV", "21,21,7,7,70,60,7,6,\"Wooden Arrow\",\"Elven Cloth\",0,1,150,55,10\r\n"},
      {"ElfA2.SAV", "\"DA Shot\",\"Fire\",\"Shield\",\"Cure\",\"Silence\",\"Bow Hit\"\r\n"},
      {"Centaur2.SAV",
       "25,25,8,8,65,73,10,13,\"Short Spear\",\"Leather Armour\",0,1,150,100,9\r\n"},
      {"CentA2.SAV", "\"Db Sper\",\"Heal\",\"Cure\",\"Meteor\",\"Freeze\",\"Cnt Kck\"\r\n"},
      {"Fighter2.SAV", "25,25,10,10,75,70,10,7,\"Wooden Sword\",\"Cloth Armour\",0,1,200,80,4\r\n"},
      {"FightA2.SAV", "\"Suplex\",\"Wind\",\"Shp Str\",\"Erth Qk\",\"Canyon\",\"Bck Brk\"\r\n"},
      {"Ninja2.SAV", "30,30,15,15,80,75,10,5,\"Wooden Sword\",\"Ninja Cloth\",0,1,300,65,4\r\n"},
      {"NinjaA2.SAV", "\"Punch\",\"Kick\",\"Db Slsh\",\"Nnj Flp\",\"Tnd Spn\",\"6Str At\"\r\n"},
      {"Dragon2.SAV", "30,30,10,10,65,55,9,8,\"Claws\",\"Dragon Scales\",0,1,250,75,7\r\n"},
      {"DragonA2.SAV", "\"Heal\",\"Cure\",\"Shield\",\"Fre Bth\",\"Ice Bth\",\"Lgt Bth\"\r\n"},
      {"Zorv2.SAV", "30,30,30,30,80,60,10,7,\"Weapon Wand\",\"Cloth Cape\",0,1,100,200,11\r\n"},
      {"ZorvA2.SAV", "\"H Restr\",\"Quicken\",\"Shield\",\"Boost\",\"Blk Hol\",\"Zrv Lgt\"\r\n"},
      {"Item2.SAV",
       "\"Herb\",\"Hlg W\",\"Hlg S\",\"Elixr\",\"Rcv F\",\"Rcv R\",\"Rev M\",\"Shd M\",\"Bst M\","
       "\"Fre S\",\"Eth S\",\"Wnd S\",\"Ltn S\"\r\n3,0,0,2,0,0,0,0,0,0,0,0,0\r\n"},
      {"clip.brd", "2\r\n"},
      {"Daithen2.SAV", "0,0,0,0,0,0,0,0\r\n"},
  };
  return kFiles;
}

// The folder as it should be after a new game: every file of the slot replaced under the
// spelling it already has, and created under the game's spelling when it was missing.
std::map<std::string, std::string> WithNewGame(std::map<std::string, std::string> files,
                                               const std::map<std::string, std::string>& changes) {
  // files is a copy of the caller's map, so the changes made here leave the folder state kept
  // before the run intact.
  for (const auto& [name, content] : changes) {
    // The map's own lookup tells "ELKA2.SAV" from "Elka2.Sav", so the entry is searched for one by
    // one with the game's rule for equal file names.
    auto existing = std::find_if(files.begin(), files.end(), [&](const auto& file) {
      return common::SameFileName(file.first, name);
    });
    // Only the content is replaced and the key stays: "ELKA2.SAV" keeps its spelling and gets the
    // content listed for "Elka2.Sav". Assigning through files[name] here would add a second entry
    // beside it.
    if (existing != files.end())
      existing->second = content;
    else
      files[name] = content;
  }
  return files;
}

TEST_F(TitleTest, NewGameInSlotTwoLedByTheHeroWritesEveryFileOfTheSlot) {
  WriteSlot(1, 4);
  WriteSlot(3, 2);
  // Taken after the other slots are written and before the run, so these files have to come
  // through the new game unchanged.
  const auto before = Files();
  // Logo, presents, BEGIN GAME, the hero, GAME 2, the key after the panel.
  EXPECT_EQ(RunGame("enter enter enter enter down enter enter"), 1);
  EXPECT_EQ(Backend().ProgramsStarted(), (std::vector<std::string>{"GAME", "Story.gam"}));

  // 17 characters with two files each make 34; the slot file, the items, the story and clip.brd
  // bring it to 38. Counted on the vector, since the map below would silently drop a repeated
  // name.
  ASSERT_EQ(SlotTwoFiles().size(), 38u);
  const std::map<std::string, std::string> slotTwo(SlotTwoFiles().begin(), SlotTwoFiles().end());
  EXPECT_EQ(Files(), WithNewGame(before, slotTwo));
}

TEST_F(TitleTest, NewGameOverAUsedSlotKeepsItsSpellingsAndGivesOtherLeadersNoStartPosition) {
  WriteSlot(2, 5, 3, 1, 9, 99999);
  // These three names differ from the table's only in case, and their contents differ from a new
  // game's, so a file left as it was fails the test as surely as one created under a second
  // spelling.
  folder.Write("ELKA2.SAV", "\"Old\"\r\n");
  folder.Write("amazon2.sav", "1,1,1,1,1,1,1,1,\"Old\",\"Old\",5,5,5,5,5\r\n");
  folder.Write("DAITHEN2.SAV", "1,1,3,3,1,1,0,0\r\n");
  const auto before = Files();
  // The third character is the leader: it has no start of its own, so the slot receives what
  // the selection screen's tiling left in the position.
  EXPECT_EQ(RunGame("enter enter enter right right enter down enter enter"), 1);

  std::map<std::string, std::string> expected(SlotTwoFiles().begin(), SlotTwoFiles().end());
  // Two steps right from character 1 give leader 3. The hero's start has cell 13, column 3 of row
  // 1, at 100, 40, which fits steps of 30 from 10; by those steps 10, 190 is column 0 of row 6,
  // one past the screen's rows 0 to 5. The key must match the table's spelling to replace its
  // entry.
  expected["Game2.sav"] = "3,0,0,0,0,0\r\n0,0,10,190\r\n";
  const auto after = Files();
  EXPECT_EQ(after, WithNewGame(before, expected));
  // Looked up by literal name, so the kept spelling is checked without the name comparison that
  // WithNewGame relies on; at() throws if the old spelling is gone.
  EXPECT_EQ(after.at("ELKA2.SAV"), expected.at("Elka2.Sav"));
  EXPECT_EQ(after.at("DAITHEN2.SAV"), "0,0,0,0,0,0,0,0\r\n");
}

}  // namespace
