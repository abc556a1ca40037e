// The start program as a player meets it: the game executable started as GAME in a copy of the
// generated game folder, fed a key script. The snapshots are for people to look at.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_game_folder.h"

namespace {

namespace fs = std::filesystem;

struct PlayedRun {
  int exitCode = -1;
  std::string out, err;
  // The programs started, in order, as the run reports them ("program: NAME").
  std::vector<std::string> Programs() const {
    std::vector<std::string> programs;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
      if (line.starts_with("program: ")) programs.push_back(line.substr(9));
    return programs;
  }
};

class TitlePlay : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(ZORV_GAME_FOLDER) / "Init.DAT"))
      GTEST_SKIP() << "the game folder holds no data set";
    // Never played in the build's own game folder: the runs write save slots.
    fs::copy(ZORV_GAME_FOLDER, game.Path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::create_directories(ZORV_PLAY_OUTPUT);
  }

  PlayedRun Play(const std::string& keys) {
    game.Write("play.keys", keys);
    const std::string command = "cd '" + game.Path().string() +
                                "' && ZORV_VIDEO=headless ZORV_KEYS=play.keys ZORV_SNAPSHOTS='" +
                                ZORV_PLAY_OUTPUT + "' ./GAME >play.out 2>play.err";
    const int status = std::system(command.c_str());
    PlayedRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = game.ReadBack("play.out");
    run.err = game.ReadBack("play.err");
    fs::remove(game.Path() / "play.keys");
    fs::remove(game.Path() / "play.out");
    fs::remove(game.Path() / "play.err");
    return run;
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
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "Zorv Dravimor\n");
  EXPECT_EQ(run.Programs(), std::vector<std::string>{"GAME"});
}

}  // namespace
