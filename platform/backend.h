// What a backend gives the machine: a clock, a way to show the screen, waits, and the keys.
// Two backends: a real window (sdl/) and a scripted, virtual-clock one for tests (headless/).
#pragma once

#include <memory>
#include <string_view>

#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace platform {

enum class ScreenMode { Graphics, Text };

// Everything of the machine a backend shows or fills.
struct MachineState {
  Display display;
  TextScreen text;
  ScreenMode mode = ScreenMode::Graphics;
  KeyBuffer keys;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Seconds since midnight on this run's one clock.
  virtual double Now() = 0;
  // Until the start of the next display frame (70 a second); the frame is shown.
  virtual void WaitForFrame(MachineState& state) = 0;
  virtual bool InRetrace() = 0;
  // A pause of the given length; the screen stays shown and keys typed meanwhile are kept.
  virtual void Wait(double seconds, MachineState& state) = 0;
  // Shows the screen as one frame of an animation (a fade step).
  virtual void ShowFrame(MachineState& state) = 0;
  // Moves typed (or scripted) keys into the buffer. idle: the game found no key waiting, so the
  // backend may sleep until the next frame or event instead of letting the game spin.
  virtual void PollKeys(MachineState& state, bool idle) = 0;
  virtual void ProgramStarted(std::string_view /*fileName*/) {}
  // The run ends (normally, by an error or by RunEnded): last words of the backend.
  virtual void RunEnding(MachineState& /*state*/) {}
};

// The backend the environment asks for: ZORV_VIDEO=headless gives the scripted one (ZORV_KEYS,
// ZORV_CLOCK, ZORV_SNAPSHOTS), anything else a window.
std::unique_ptr<Backend> MakeBackendFromEnvironment();

}  // namespace platform
