#include "common/programs.h"

#include <iostream>

#include "platform/program_start.h"
#include "platform/runtime_error.h"

namespace common {

namespace {

struct HandOver {
  std::string fileName;
};
struct GameEnded {};

const Program* Find(std::span<const Program> programs, std::string_view fileName) {
  for (const Program& program : programs)
    if (SameFileName(program.fileName, fileName)) return &program;
  return nullptr;
}

}  // namespace

bool SameFileName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

void StartProgram(platform::Machine& machine, std::string_view fileName) {
  // "File not found", or what else keeps the name from being a file of the folder.
  machine.Files().PathOf(fileName);
  throw HandOver{std::string(fileName)};
}

void EndGame() {
  throw GameEnded{};
}

int ShowFatalError(platform::Machine& machine, std::string_view module, const std::exception& error,
                   const std::string& site) {
  const std::string message =
      std::string(error.what()) + " in module " + std::string(module) + " at address " + site;
  machine.SetTextMode();
  machine.Text().Print(message + "\nHit any key to return to system\n");
  std::cerr << message << "\n";
  try {
    machine.WaitKey();
  } catch (const platform::RunEnded&) {
    // The run is over either way; the error decides the exit code.
  }
  machine.RunEnding();
  return 1;
}

int RunGame(platform::Machine& machine, std::span<const Program> programs,
            std::string_view startName) {
  std::string current(startName);
  for (;;) {
    const Program* program = Find(programs, current);
    if (!program) {
      // Not one of the game's programs: it runs in place of the game.
      std::filesystem::path path;
      try {
        path = machine.Files().PathOf(current);
      } catch (const platform::RuntimeError& error) {
        return ShowFatalError(machine, "GAME", error, error.Site().Text());
      }
      machine.RunEnding();
      return platform::StartOutsideProgram(path);
    }
    machine.ProgramStarted(program->fileName);
    try {
      // What a stop in the middle of a rewrite left behind goes before the program writes.
      machine.Files().RemoveStaleRewrites();
      program->run(machine);
      machine.RunEnding();
      return 0;
    } catch (const HandOver& handOver) {
      current = handOver.fileName;
      // The display mode of the start comes back: a black screen with the default palette.
      machine.SetGraphicsMode();
    } catch (const GameEnded&) {
      machine.RunEnding();
      return 0;
    } catch (const platform::RuntimeError& error) {
      return ShowFatalError(machine, program->module, error, error.Site().Text());
    } catch (const platform::RunEnded& ended) {
      machine.RunEnding();
      return ended.exitCode;
    } catch (const std::bad_alloc&) {
      return ShowFatalError(machine, program->module, platform::RuntimeError("Out of memory"),
                            "0000:0000");
    } catch (const std::exception&) {
      // A fault of the game rather than of its data ends as a fatal stop too, never as an abort.
      return ShowFatalError(machine, program->module, platform::RuntimeError("Internal error"),
                            "0000:0000");
    }
  }
}

}  // namespace common
