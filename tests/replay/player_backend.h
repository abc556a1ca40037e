// The backend of the player's runs: the headless machine (virtual clock, no window) whose keys come
// from the player as the game asks for them, one key into an empty keyboard at a time, exactly as a
// key script's keys come. The keys typed, replayed as a script, give the same run.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/headless/headless_backend.h"
#include "tests/replay/turns.h"

namespace replay {

class PlayerBackend : public platform::HeadlessBackend {
 public:
  // programStarted runs on the game's thread at each program start, before the program reads
  // anything: the files on disk are then exactly what the hand-over left.
  PlayerBackend(Turns& turns, double startClock,
                std::function<void(std::string_view)> programStarted);

  void PollKeys(platform::MachineState& state, bool idle) override;
  void ProgramStarted(std::string_view fileName) override;
  void RunEnding(platform::MachineState& state) override;

  // What the text screen held when the run ended (a fatal message, the quit line).
  const std::string& LastText() const { return lastText_; }

 private:
  Turns& turns_;
  std::function<void(std::string_view)> programStarted_;
  std::string lastText_;
};

}  // namespace replay
