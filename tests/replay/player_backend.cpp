#include "tests/replay/player_backend.h"

#include <utility>

namespace replay {

PlayerBackend::PlayerBackend(Turns& turns, double startClock,
                             std::function<void(std::string_view)> programStarted)
    : HeadlessBackend(platform::HeadlessOptions{"", startClock, "."}),
      turns_(turns),
      programStarted_(std::move(programStarted)) {}

void PlayerBackend::PollKeys(platform::MachineState& state, bool idle) {
  // A key script types its next key only into an empty keyboard; so does the player.
  if (idle) turns_.GameAsks(state);
}

void PlayerBackend::ProgramStarted(std::string_view fileName) {
  programStarted_(fileName);
}

void PlayerBackend::RunEnding(platform::MachineState& state) {
  lastText_ = state.text.Contents();
}

}  // namespace replay
