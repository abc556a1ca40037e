// A new game as a player begins it: the game executable started as GAME in a copy of the
// generated game folder, BEGIN GAME in slot 1, the opening story that follows, the hero's castle
// and the world. The snapshots, one a page of the story, are for people to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/game_play.h"

namespace {

using PlayedRun = testing_support::HeadlessRun;

// The title's keys to a new game in slot 1: past the logo and the presents screen, BEGIN GAME,
// the character chosen by the keys given, GAME 1, the key after the new slot's panel (snapped).
std::string NewGame(const std::string& choose, const std::string& snap) {
  return "enter enter space enter " + choose + " enter space enter snap:" + snap + " enter ";
}

// A key for every page of the opening, each page snapped as "story-<scene>-<page>".
std::string OpeningPages() {
  std::string keys;
  for (const auto& [scene, pages] :
       {std::pair{"doctor", 3}, std::pair{"sick-king", 2}, std::pair{"king-and-captain", 3},
        std::pair{"doctor-again", 2}, std::pair{"elise", 9}})
    for (int p = 1; p <= pages; ++p)
      keys += "snap:story-" + std::string(scene) + "-" + std::to_string(p) + " enter ";
  return keys;
}

class StoryPlay : public testing_support::GamePlay {
 protected:
  StoryPlay() : GamePlay("Daithen1.MAP", "GAME") {}
};

TEST_F(StoryPlay, TheHerosNewGamePlaysTheOpeningIntoHisCastleAndOutIntoTheWorld) {
  folder.Write("TownName.Dat", "\"Frostby\"\r\n");
  // After the last page the castle opens on its gate screen with the hero at the gate; a step
  // down leads out of the castle.
  const PlayedRun run = Play(NewGame("", "new-game-of-the-hero") + OpeningPages() +
                             "snap:castle-gate down snap:world");
  EXPECT_EQ(run.code, 3) << run.err;  // the keys end in the world, where the walk goes on
  EXPECT_EQ(run.Programs(),
            (std::vector<std::string>{"GAME", "Story.gam", "Home.GAM", "Zorv.GAM"}));
  // The story left the castle's request; the slot is as the new game wrote it, so the world
  // puts the party on the castle's place.
  EXPECT_EQ(folder.ReadBack("TownName.Dat"), "\"Fasdar\",\"Daithen\"\r\n");
  EXPECT_EQ(folder.ReadBack("Game1.sav"), "1,0,0,0,0,0\r\n21,13,100,40\r\n");
}

TEST_F(StoryPlay, ANewGameLedByAnotherCharacterEndsWithoutTheStory) {
  folder.Write("TownName.Dat", "\"Frostby\"\r\n");
  const PlayedRun run = Play(NewGame("right", "new-game-of-another"));
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.Programs(), (std::vector<std::string>{"GAME", "Story.gam"}));
  EXPECT_EQ(folder.ReadBack("Game1.sav").substr(0, 13), "2,0,0,0,0,0\r\n");
  EXPECT_EQ(folder.ReadBack("TownName.Dat"), "\"Frostby\"\r\n");
}

}  // namespace
