// The whole game played by the test player in a fresh copy of the generated game folder, from the
// title on, as far as the story goes; then the keys it typed replayed by the game's executable in
// another fresh copy, which must give the same runs and leave the same files.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/replay/campaign.h"
#include "tests/replay/player.h"
#include "tests/replay/whole_game.h"
#include "tests/replay/world_atlas.h"
#include "tests/support/headless_run.h"
#include "tests/support/temp_game_folder.h"

namespace replay {
namespace {

namespace fs = std::filesystem;

class WholeStory : public testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(ZORV_GAME_FOLDER) / "WORLD000.MAP"))
      GTEST_SKIP() << "the data set has not been generated into " << ZORV_GAME_FOLDER;
    played.CopyFrom(ZORV_GAME_FOLDER);
    replayed.CopyFrom(ZORV_GAME_FOLDER);
    fs::remove_all(ZORV_PLAY_OUTPUT);
  }

  testing_support::TempGameFolder played{ScratchRoot()}, replayed{ScratchRoot()};
};

TEST_F(WholeStory, PlayedFromTheTitleAndReplayedByTheExecutable) {
  Player player(played.Path(), fs::path(ZORV_PLAY_OUTPUT) / "played");
  const WorldAtlas atlas(player.Files());
  Campaign campaign(player, atlas);
  const std::vector<Session> sessions = WholeGame();
  const std::vector<RunResult> runs = PlaySessions(player, campaign, sessions);
  ASSERT_FALSE(runs.back().failure) << *runs.back().failure;
  ASSERT_EQ(runs.size(), sessions.size());
  // The executable, fed the keys typed, from a fresh folder.
  for (size_t i = 0; i < sessions.size(); ++i) {
    SCOPED_TRACE("session " + std::to_string(i + 1));
    const fs::path snapshots = fs::path(ZORV_PLAY_OUTPUT) / "replayed";
    fs::create_directories(snapshots);
    // The key script kept beside the snapshots, for people to read and to replay by hand.
    std::ofstream(fs::path(ZORV_PLAY_OUTPUT) / ("keys-" + std::to_string(i + 1) + ".txt"))
        << runs[i].script;
    const auto run = testing_support::RunHeadless(replayed.Path(), sessions[i].program,
                                                  runs[i].script, snapshots);
    EXPECT_EQ(run.code, sessions[i].exitCode) << run.err;
    std::vector<std::string> programs;
    for (const HandOver& h : runs[i].handOvers) programs.push_back(h.program);
    EXPECT_EQ(run.Programs(), programs);
  }
  // The same files, and the same content in every file the game writes: the save slot's, the
  // current slot and the requests.
  ASSERT_EQ(played.Names(), replayed.Names());
  for (const std::string& name : played.Names()) {
    std::string upper;
    for (char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper.ends_with("1.SAV") || upper == "CLIP.BRD" || upper == "TOWNNAME.DAT" ||
        upper == "CUTSCENE.DAT") {
      EXPECT_EQ(played.ReadBack(name), replayed.ReadBack(name)) << name;
    }
  }
}

}  // namespace
}  // namespace replay
