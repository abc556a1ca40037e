#include "tests/replay/whole_game.h"

namespace replay {

std::vector<Session> WholeGame() {
  // The new game played through the world until the player saves and quits; then the saved
  // game continued through the story's nine dungeons to the closing scene.
  return {
      {"GAME", 0,
       [](Campaign& c) {
         c.NewGame();
         c.Travels();
       }},
      {"GAME", 0,
       [](Campaign& c) {
         c.BackToTheWorld();
         c.TheStory();
       }},
  };
}

std::filesystem::path ScratchRoot() {
  std::error_code error;
  if (std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

std::vector<RunResult> PlaySessions(Player& player, Campaign& campaign,
                                    const std::vector<Session>& sessions) {
  std::vector<RunResult> runs;
  for (const Session& s : sessions) {
    runs.push_back(player.Play(s.program, [&](Player&) { s.moves(campaign); }));
    const RunResult& run = runs.back();
    if (run.failure) break;
    if (run.exitCode != s.exitCode) {
      runs.back().failure = s.program + " ended with exit code " + std::to_string(run.exitCode) +
                            ", not " + std::to_string(s.exitCode) + ": " + run.lastText;
      break;
    }
  }
  return runs;
}

}  // namespace replay
