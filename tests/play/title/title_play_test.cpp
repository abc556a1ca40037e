// The start program as a player meets it: the game executable started as GAME in a copy of the
// generated game folder, fed a key script. The snapshots are for people to look at.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/game_play.h"

namespace {

using PlayedRun = testing_support::HeadlessRun;

class TitlePlay : public testing_support::GamePlay {
 protected:
  TitlePlay() : GamePlay("Init.DAT", "GAME") {}
};

TEST_F(TitlePlay, BeginGameCreatesTheSlotAndStartsTheStory) {
  // Logo, presents, BEGIN GAME, the hero (a look at the second character and back), GAME 2, the
  // key after the panel.
  const PlayedRun run = Play(
      "snap:logo enter snap:presents enter space snap:title enter "
      "snap:select right snap:select-second left enter space snap:new-game-slot down enter "
      "snap:new-game-created enter");
  ASSERT_GE(run.Programs().size(), 2u) << run.err;
  EXPECT_EQ(run.Programs()[0], "GAME");
  EXPECT_EQ(run.Programs()[1], "Story.gam");
  EXPECT_EQ(folder.ReadBack("Game2.sav"), "1,0,0,0,0,0\r\n21,13,100,40\r\n");
  EXPECT_EQ(folder.ReadBack("clip.brd"), "2\r\n");
}

TEST_F(TitlePlay, ContinueOnAUsedSlotStartsTheWorld) {
  Play("enter enter enter enter down enter enter");
  // CONTINUE; GAME 1 is empty and refused, GAME 2 is taken.
  const PlayedRun run = Play("enter enter down enter space snap:continue enter down enter");
  ASSERT_GE(run.Programs().size(), 2u) << run.err;
  EXPECT_EQ(run.Programs()[0], "GAME");
  EXPECT_EQ(run.Programs()[1], "Zorv.GAM");
  EXPECT_EQ(folder.ReadBack("clip.brd"), "2\r\n");
}

TEST_F(TitlePlay, QuitGamePrintsTheTitleLineAndEndsTheGame) {
  const PlayedRun run = Play("enter enter up enter enter");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "Zorv Dravimor\n");
  EXPECT_EQ(run.Programs(), std::vector<std::string>{"GAME"});
}

}  // namespace
