// One executable for every program of the game: the name it was started under says which.
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "app/game_programs.h"
#include "common/programs.h"
#include "platform/backend.h"
#include "platform/machine.h"

int main(int /*argc*/, char** argv) {
  const std::string name = std::filesystem::path(argv[0]).filename().string();
  bool known = false;
  for (const common::Program& program : app::GamePrograms())
    known = known || common::SameFileName(program.fileName, name);
  if (!known) {
    std::cerr << name << " is not a program of the game; start GAME in the game folder.\n";
    return 2;
  }
  std::unique_ptr<platform::Backend> backend;
  try {
    backend = platform::MakeBackendFromEnvironment();
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 2;
  }
  // The game folder is the current directory of every program.
  platform::Machine machine(*backend, std::filesystem::current_path());
  return common::RunGame(machine, app::GamePrograms(), name);
}
