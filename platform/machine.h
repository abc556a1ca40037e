// The machine the game runs on: display, text screen, keyboard, clock and files behind one
// interface, shown and fed by a backend.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/backend.h"
#include "platform/game_folder.h"

namespace platform {

class Machine {
 public:
  Machine(Backend& backend, std::filesystem::path gameFolder);

  Display& Screen() { return state_.display; }
  TextScreen& Text() { return state_.text; }
  GameFolder& Files() { return files_; }
  KeyBuffer& Keys() { return state_.keys; }
  ScreenMode Mode() const { return state_.mode; }
  Backend& Back() { return backend_; }

  // 320 x 200 in 256 colours: black screen, default palette.
  void SetGraphicsMode();
  // 80 x 25 text, cleared.
  void SetTextMode();

  // Without waiting: "" when no key waits, one character, or "\0" and a scan code.
  std::string PollKey();
  // Polls until a key is there and returns it.
  std::string WaitKey();

  // Waits until the display reports vertical retrace (the start of the next frame).
  void WaitRetrace();
  bool InRetrace();
  // A pause of exactly this many milliseconds of the clock.
  void Wait(double milliseconds);
  // Shows one frame of an animation.
  void ShowFrame();

  // Seconds since midnight as the game reads it: single precision, in whole BIOS ticks.
  float Timer();
  // The BIOS tick count (18.2 a second) since midnight; the game reads its low byte.
  uint32_t Ticks();

  void ProgramStarted(std::string_view fileName) { backend_.ProgramStarted(fileName); }
  void RunEnding() { backend_.RunEnding(state_); }

 private:
  Backend& backend_;
  GameFolder files_;
  MachineState state_;
};

// BIOS ticks: 1193182 / 65536 a second.
constexpr double kTicksPerSecond = 1193182.0 / 65536.0;

}  // namespace platform
