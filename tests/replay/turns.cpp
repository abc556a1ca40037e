/*
 * Passes the turn between two threads through running_, which one mutex guards and one condition
 * variable announces. Each side hands the turn over and then waits to get it back; the player
 * alternates AwaitGame and Type, and the typed key lies in key_ until the game takes it.
 */
#include "tests/replay/turns.h"

#include "platform/runtime_error.h"

namespace replay {

namespace {
constexpr int kPlayerStopped = 3;
}  // namespace

void Turns::GameAsks(platform::MachineState& state) {
  std::unique_lock lock(mutex_);
  if (stopped_) throw platform::RunEnded{kPlayerStopped};
  waiting_ = &state;
  running_ = Side::Player;
  changed_.notify_all();
  changed_.wait(lock, [this] { return running_ == Side::Game; });
  waiting_ = nullptr;
  // Stop also gives the game its turn but leaves no key, so key_ may be empty here.
  if (stopped_) throw platform::RunEnded{kPlayerStopped};
  state.keys.Push(*key_);
  key_.reset();
}

void Turns::GameOver(int exitCode) {
  std::lock_guard lock(mutex_);
  exitCode_ = exitCode;
  running_ = Side::Player;
  changed_.notify_all();
}

const platform::MachineState* Turns::AwaitGame() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return running_ == Side::Player; });
  return exitCode_ ? nullptr : waiting_;
}

void Turns::Type(platform::Key key) {
  std::lock_guard lock(mutex_);
  key_ = key;
  running_ = Side::Game;
  changed_.notify_all();
}

void Turns::Stop() {
  std::lock_guard lock(mutex_);
  stopped_ = true;
  running_ = Side::Game;
  changed_.notify_all();
}

std::optional<int> Turns::ExitCode() const {
  std::lock_guard lock(mutex_);
  return exitCode_;
}

}  // namespace replay
