/*
 * Hands the game's requests to the backend together with the one machine state they share: the
 * backend puts keys in, and the game takes them out here. All time comes from the backend's clock.
 */
#include "platform/machine.h"

#include <cmath>

namespace platform {

Machine::Machine(Backend& backend, std::filesystem::path gameFolder)
    : backend_(backend), files_(std::move(gameFolder)) {}

void Machine::SetGraphicsMode() {
  state_.mode = ScreenMode::Graphics;
  state_.display.Reset();
}

void Machine::SetTextMode() {
  state_.mode = ScreenMode::Text;
  state_.text.Clear();
  state_.text.SetColour(7);
}

std::string Machine::PollKey() {
  // Emptiness is tested before the backend adds anything; a key pushed now is returned by this
  // same poll.
  backend_.PollKeys(state_, state_.keys.Empty());
  return state_.keys.Pop();
}

std::string Machine::WaitKey() {
  for (;;) {
    std::string key = PollKey();
    if (!key.empty()) return key;
  }
}

void Machine::WaitRetrace() {
  backend_.WaitForFrame(state_);
}
bool Machine::InRetrace() {
  return backend_.InRetrace();
}

void Machine::Wait(double milliseconds) {
  if (milliseconds > 0) backend_.Wait(milliseconds / 1000.0, state_);
}

void Machine::ShowFrame() {
  backend_.ShowFrame(state_);
}

uint32_t Machine::Ticks() {
  return static_cast<uint32_t>(std::floor(backend_.Now() * kTicksPerSecond));
}

float Machine::Timer() {
  // Going through whole ticks makes the time move in steps: at 1 second, 18 ticks give about
  // 0.989.
  return static_cast<float>(Ticks() / kTicksPerSecond);
}

}  // namespace platform
