// Starting a program that is not one of the game's own, in place of the game.
#pragma once

#include <filesystem>

namespace platform {

// Replaces the running process by the program file. Returns only when that fails, with the
// runtime's message already on stderr and the exit code the game must end with (255).
int StartOutsideProgram(const std::filesystem::path& program);

}  // namespace platform
