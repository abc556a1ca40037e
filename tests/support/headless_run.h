// Runs one of the game's program files as a player would, headless: in its game folder, keys
// from a script, stdout and stderr kept. Nothing of the run's own is written into the folder.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_game_folder.h"

namespace testing_support {

struct HeadlessRun {
  int code = -1;  // the exit code; 128 + the signal when the run was killed
  std::string out, err;
  // The programs started, in order, from the "program: NAME" lines.
  std::vector<std::string> Programs() const {
    std::vector<std::string> programs;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
      if (line.starts_with("program: ")) programs.push_back(line.substr(9));
    return programs;
  }
};

// program: a file of the folder (the name it is started as); snapshots: where the run's PNG
// snapshots go (none asked for: the run's own scratch folder).
inline HeadlessRun RunHeadless(const std::filesystem::path& folder, const std::string& program,
                               const std::string& keyScript,
                               const std::filesystem::path& snapshots = {}) {
  TempGameFolder scratch;
  scratch.Write("keys.txt", keyScript);
  const auto out = scratch.Path() / "out.log", err = scratch.Path() / "err.log";
  const std::string keys = "ZORV_KEYS=" + (scratch.Path() / "keys.txt").string();
  const std::string snaps =
      "ZORV_SNAPSHOTS=" + (snapshots.empty() ? scratch.Path() : snapshots).string();
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
    ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
    if (::chdir(folder.c_str()) != 0) ::_exit(100);
    const char* environment[] = {"ZORV_VIDEO=headless", keys.c_str(), snaps.c_str(), nullptr};
    const char* arguments[] = {program.c_str(), nullptr};
    ::execve((folder / program).c_str(), const_cast<char* const*>(arguments),
             const_cast<char* const*>(environment));
    ::_exit(101);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  HeadlessRun run;
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = scratch.ReadBack("out.log");
  run.err = scratch.ReadBack("err.log");
  return run;
}

}  // namespace testing_support
