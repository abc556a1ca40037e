#include "platform/headless/headless_backend.h"

#include <cmath>
#include <iostream>

#include "platform/runtime_error.h"
#include "platform/screen_image.h"

namespace platform {

namespace {
constexpr double kFrame = 1.0 / 70.0;
constexpr int kScriptEnded = 3;
}  // namespace

HeadlessBackend::HeadlessBackend(HeadlessOptions options)
    : script_(ParseKeyScript(options.keyScript)),
      clock_(options.startClock),
      nextKeyAt_(options.startClock),
      snapshots_(std::move(options.snapshots)) {}

void HeadlessBackend::WaitForFrame(MachineState& /*state*/) {
  ++retraceWaits_;
  clock_ = (std::floor(clock_ / kFrame + 1e-9) + 1) * kFrame;
}

void HeadlessBackend::Wait(double seconds, MachineState& /*state*/) {
  waits_.push_back(seconds * 1000.0);
  clock_ += seconds;
}

void HeadlessBackend::Snapshot(const MachineState& state, const std::string& name) {
  if (!WritePng(snapshots_ / (name + ".png"), RenderScreen(state)))
    std::cerr << "cannot write snapshot " << name << ".png\n";
}

void HeadlessBackend::PollKeys(MachineState& state, bool idle) {
  // Keys are typed only into an empty buffer, one at a time, so a script never loses a key to a
  // full buffer and each key reaches the poll that the script writer had in mind.
  if (!idle) return;
  while (!script_.empty()) {
    ScriptStep& step = script_.front();
    if (step.kind == ScriptStep::Kind::Snap) {
      Snapshot(state, step.name);
      script_.pop_front();
    } else if (step.kind == ScriptStep::Kind::Wait) {
      // Counted from the key before, so that waits add up and the game's own pauses are part
      // of them.
      nextKeyAt_ += step.milliseconds / 1000.0;
      script_.pop_front();
    } else {
      // A poll that finds the next key not yet typed moves the clock to the moment it is.
      if (clock_ < nextKeyAt_) clock_ = nextKeyAt_;
      state.keys.Push(step.key);
      script_.pop_front();
      nextKeyAt_ = clock_;
      return;
    }
  }
  // The game polls on for ever once the script is used up: the run ends here.
  Snapshot(state, "last");
  std::cerr << "key script ended\n";
  throw RunEnded{kScriptEnded};
}

void HeadlessBackend::ProgramStarted(std::string_view fileName) {
  programs_.emplace_back(fileName);
  std::cerr << "program: " << fileName << "\n";
}

void HeadlessBackend::RunEnding(MachineState& state) {
  std::string text = state.text.Contents();
  if (!text.empty()) std::cout << text << std::flush;
}

}  // namespace platform
