// The start program as a player meets it: the game executable started as GAME in a copy of the
// generated game folder, fed a key script. The snapshots are for people to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/headless_run.h"
#include "tests/support/temp_game_folder.h"

namespace {

namespace fs = std::filesystem;

using PlayedRun = testing_support::HeadlessRun;

class TitlePlay : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(ZORV_GAME_FOLDER) / "Init.DAT"))
      GTEST_SKIP() << "the game folder holds no data set";
    game.CopyFrom(ZORV_GAME_FOLDER);
    fs::create_directories(ZORV_PLAY_OUTPUT);
  }

  PlayedRun Play(const std::string& keys) {
    return testing_support::RunHeadless(game.Path(), "GAME", keys, ZORV_PLAY_OUTPUT);
  }

  testing_support::TempGameFolder game;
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
  EXPECT_EQ(game.ReadBack("Game2.sav"), "1,0,0,0,0,0\r\n21,13,100,40\r\n");
  EXPECT_EQ(game.ReadBack("clip.brd"), "2\r\n");
}

TEST_F(TitlePlay, ContinueOnAUsedSlotStartsTheWorld) {
  Play("enter enter enter enter down enter enter");
  // CONTINUE; GAME 1 is empty and refused, GAME 2 is taken.
  const PlayedRun run = Play("enter enter down enter space snap:continue enter down enter");
  ASSERT_GE(run.Programs().size(), 2u) << run.err;
  EXPECT_EQ(run.Programs()[0], "GAME");
  EXPECT_EQ(run.Programs()[1], "Zorv.GAM");
  EXPECT_EQ(game.ReadBack("clip.brd"), "2\r\n");
}

TEST_F(TitlePlay, QuitGamePrintsTheTitleLineAndEndsTheGame) {
  const PlayedRun run = Play("enter enter up enter enter");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "Zorv Dravimor\n");
  EXPECT_EQ(run.Programs(), std::vector<std::string>{"GAME"});
}

}  // namespace
