// The built game executable, started headless in a game folder of its own under each program name.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/headless_run.h"
#include "tests/support/temp_game_folder.h"

namespace {

using testing_support::TempGameFolder;

using Outcome = testing_support::HeadlessRun;

constexpr const char* kProgramNames[] = {"GAME",     "Zorv.GAM", "Town.GAM",  "Home.GAM",
                                         "Cave.GAM", "Map.GAM",  "Story.gam", "CutScene.GAM"};

class GameExecutable : public testing::Test {
 protected:
  // Puts the executable into the game folder under the name and runs it there headless.
  Outcome Start(const std::string& name, const std::string& script) {
    const auto program = folder_.Path() / name;
    if (!std::filesystem::exists(program))
      std::filesystem::copy_file(ZORV_GAME_EXECUTABLE, program);
    return testing_support::RunHeadless(folder_.Path(), name, script);
  }
  TempGameFolder folder_;
};

// "zORV.gam" for "Zorv.GAM".
std::string OtherCase(std::string name) {
  for (char& c : name) {
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
    else if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

TEST_F(GameExecutable, RunsTheProgramItIsStartedAsWithoutRegardToCase) {
  for (const char* fileName : kProgramNames) {
    for (const std::string& name : {std::string(fileName), OtherCase(fileName)}) {
      const Outcome run = Start(name, "esc");
      // In an empty folder a program stops at its first file or at the end of the keys.
      EXPECT_TRUE(run.code == 1 || run.code == 3) << name << " ended with " << run.code;
      EXPECT_TRUE(run.err.starts_with(std::string("program: ") + fileName + "\n")) << run.err;
    }
  }
}

TEST_F(GameExecutable, RefusesANameThatIsNoProgramOfTheGameAndABadKeyScript) {
  const Outcome stranger = Start("zorv", "");
  EXPECT_EQ(stranger.code, 2);
  EXPECT_EQ(stranger.err, "zorv is not a program of the game; start GAME in the game folder.\n");
  const Outcome badScript = Start("GAME", "enter jump");
  EXPECT_EQ(badScript.code, 2);
  EXPECT_EQ(badScript.err, "unknown key script token: jump\n");
}

}  // namespace
