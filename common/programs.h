// The game's programs and the hand-over between them. One program runs at a time; a program ends
// by starting the next one by its file name, or by ending the game. Nothing but the files on disk
// and the keys still in the keyboard buffer passes from one program to the next: each program's
// state lives inside its entry routine and is gone when it ends.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/machine.h"

namespace common {

struct Program {
  std::string_view fileName;  // "Zorv.GAM": the name it is started by (matched regardless of case)
  std::string_view module;    // "ZORV": the name fatal messages give
  // The program; returning from it ends the game.
  void (*run)(platform::Machine& machine);
};

// Ends the running program and starts the named one. "File not found" when the game folder holds
// no such file; the check comes before anything of the running program is torn down.
[[noreturn]] void StartProgram(platform::Machine& machine, std::string_view fileName);
// Ends the game: back to the system with exit code 0.
[[noreturn]] void EndGame();

// Runs the program started by this name and every program it hands over to. Returns the exit
// code: 0 at the end of the game, 1 after a fatal error, 255 when an outside program cannot start.
int RunGame(platform::Machine& machine, std::span<const Program> programs,
            std::string_view startName);

// The fatal error sequence: the message on the text screen and on stderr, a wait for a key.
// Returns the exit code (1: a failure is never reported as success).
int ShowFatalError(platform::Machine& machine, std::string_view module, const std::exception& error,
                   const std::string& site);

bool SameFileName(std::string_view a, std::string_view b);

}  // namespace common
