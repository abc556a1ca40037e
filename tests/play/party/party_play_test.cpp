// The real game executable started as "Zorv.GAM" (or "Home.GAM"), headless, in a copy of the
// generated game folder whose slot 1 holds a party of three at the gate of the hero's castle: the
// hero, a hurt Brannoc and a fallen Ysolde. The space bar opens the party menu over the world.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/game_play.h"

namespace {

using Outcome = testing_support::HeadlessRun;

class PartyPlay : public testing_support::GamePlay {
 protected:
  PartyPlay() : GamePlay("WORLD000.MAP", "Zorv.GAM") {}
  // A new game whose hero has been joined by Brannoc and Ysolde.
  void SetUp() override {
    GamePlay::SetUp();
    if (IsSkipped()) return;
    WriteNewGameSlot();
    folder.Write("Game1.sav", "1,2,3,0,0,0\r\n21,13,100,40\r\n");
    folder.Write("Elk1.SAV",
                 "12,25,15,15,70,65,10,7,\"Wooden Sword\",\"Cloth Armour\",0,1,50,75,4\r\n");
    folder.Write("Amazon1.SAV",
                 "0,28,5,12,60,80,8,8,\"Short Bow\",\"Cloth Armour\",0,1,0,90,9\r\n");
  }

  // The slot's files as they stand.
  std::map<std::string, std::string> SlotFiles() const {
    std::map<std::string, std::string> files;
    for (const char* name : {"Game1.sav", "Guard1.SAV", "Elk1.SAV", "Amazon1.SAV", "Item1.SAV"})
      files[name] = folder.ReadBack(name);
    return files;
  }
};

// In the menus, a key that moves nothing ("left") comes first, so that the entries are drawn when
// the snapshot is taken.
TEST_F(PartyPlay, AnHerbHealsBrannocThenSaveAndQuitAndTheNextGameContinuesFromThoseFiles) {
  const Outcome quit = Play(
      "snap:world space left snap:party_menu enter snap:choose_member right enter "
      "snap:status_of_brannoc text:x down enter left snap:items_menu enter right snap:herb_target "
      "enter snap:herb_used text:x up enter left snap:menu_again down down down down "
      "snap:save_and_quit enter");
  ASSERT_EQ(quit.code, 0) << quit.err;
  EXPECT_EQ(quit.Programs(), std::vector<std::string>{"Zorv.GAM"});
  EXPECT_EQ(quit.out, "");  // the text screen is empty when the game has ended
  const auto saved = SlotFiles();
  EXPECT_EQ(saved.at("Game1.sav"), "1,2,3,0,0,0\r\n21,13,100,40\r\n");
  // 12 + 30 HP, no more than the 25 of the maximum; one herb of three taken.
  EXPECT_EQ(saved.at("Elk1.SAV"),
            "25,25,15,15,70,65,10,7,\"Wooden Sword\",\"Cloth Armour\",0,1,50,75,4\r\n");
  EXPECT_NE(saved.at("Item1.SAV").find("\r\n2,0,0,2,0,0,0,0,0,0,0,0,0\r\n"), std::string::npos)
      << saved.at("Item1.SAV");

  // CONTINUE, slot 1: the world starts where the party was saved, with the files as they were.
  const Outcome next = PlayAs("GAME",
                              "enter enter down enter enter snap:continued space right "
                              "snap:continued_menu enter right enter snap:brannoc_healed");
  EXPECT_EQ(next.code, 3) << next.err;
  EXPECT_EQ(next.Programs(), (std::vector<std::string>{"GAME", "Zorv.GAM"}));
  EXPECT_EQ(SlotFiles(), saved);
}

TEST_F(PartyPlay, ViewMapShowsTheWorldMapAndExitMapComesBackToTheSamePlace) {
  const Outcome run = Play(
      "space down down down snap:view_map enter text:x snap:map_viewer down down down down "
      "down enter snap:world_again");
  EXPECT_EQ(run.code, 3) << run.err;  // the walker waits for a key after the script
  EXPECT_EQ(run.Programs(), (std::vector<std::string>{"Zorv.GAM", "Map.GAM", "Zorv.GAM"}));
  EXPECT_EQ(folder.ReadBack("Game1.sav"), "1,2,3,0,0,0\r\n21,13,100,40\r\n");
}

TEST_F(PartyPlay, InTheHomeCastleBrannocCuresHimselfAndHisNewApIsPrintedInTheCorner) {
  folder.Write("TownName.Dat", "\"Fasdar\",\"Daithen\"\r\n");
  // ABILITIES, Brannoc acts, Cure (his third), on himself; the figures of his AP stay in the
  // top-left corner over the next choice of a member.
  const Outcome run =
      PlayAs("Home.GAM",
             "space left snap:castle_menu down down enter right enter down down snap:cure enter "
             "right enter snap:ap_printed");
  EXPECT_EQ(run.code, 3) << run.err;
  EXPECT_EQ(run.Programs(), std::vector<std::string>{"Home.GAM"});
  // 12 + 50 HP, no more than 25; 15 - 6 AP.
  EXPECT_EQ(folder.ReadBack("Elk1.SAV"),
            "25,25,9,15,70,65,10,7,\"Wooden Sword\",\"Cloth Armour\",0,1,50,75,4\r\n");
}

}  // namespace
