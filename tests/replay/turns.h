// The game and the player take turns: the game runs on a thread of its own and stops whenever it
// finds the keyboard empty; the player then looks at the screen and the folder, types one key and
// lets the game go on. Only one side runs at a time, so the player always sees the screen and the
// files exactly as the game left them when it asked for a key.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>

#include "platform/backend.h"
#include "platform/keyboard.h"

namespace replay {

class Turns {
 public:
  // Game side: the keyboard is empty. Waits for the player's key and types it, or ends the run
  // (exit code 3, as a key script that is used up) when the player has stopped.
  void GameAsks(platform::MachineState& state);
  // Game side: the run is over with this exit code; no more keys will be asked for.
  void GameOver(int exitCode);

  // Player side: waits until the game asks for a key or the run is over. Returns the machine's
  // state while the game waits, or null when the run is over.
  const platform::MachineState* AwaitGame();
  // Player side: types the key and lets the game go on.
  void Type(platform::Key key);
  // Player side: no more keys; the waiting game ends its run.
  void Stop();

  std::optional<int> ExitCode() const;

 private:
  enum class Side { Game, Player };
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  Side running_ = Side::Game;
  platform::MachineState* waiting_ = nullptr;
  std::optional<platform::Key> key_;
  bool stopped_ = false;
  std::optional<int> exitCode_;
};

}  // namespace replay
