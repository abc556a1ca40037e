// The test player: runs the real game in-process on the headless machine and types its keys as
// the game asks for them, looking at the screen and at the game folder in between, as a player at
// the keyboard would. Every key typed is written down as a key script, with a comment line for each
// stage of the story and a snapshot wherever the player took one, so that the executable replays
// the same run from the same fresh folder. A hand-over from one program to the next is kept with
// the save slot's files as they stood on disk at that moment.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"
#include "platform/game_folder.h"
#include "tests/replay/turns.h"

namespace replay {

// The first thing that went wrong, with where the story stood.
struct ReplayFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One program start, with the files of the save slot in play (everything ending in the slot's
// number + ".sav", whatever its case), "clip.brd", the PlaceRequest and the scene request.
struct HandOver {
  struct Kept {
    std::string name;  // as spelled on disk
    std::string content;
  };
  std::string program;
  std::string stage;                  // the player's stage when it happened
  std::map<std::string, Kept> files;  // by the name in upper case
  // The file's content, or nothing when it did not exist.
  std::optional<std::string> File(std::string_view name) const;
  // Puts the kept files back into a game folder under their own spellings.
  void WriteInto(const std::filesystem::path& folder) const;
};

struct RunResult {
  int exitCode = -1;
  std::vector<HandOver> handOvers;
  std::string script;    // the keys typed, as a key script
  std::string lastText;  // the text screen at the end of the run
  double virtualSeconds = 0;
  int keys = 0;
  std::optional<std::string> failure;
};

class Player {
 public:
  Player(std::filesystem::path folder, std::filesystem::path snapshots,
         double startClock = 12 * 3600.0);

  // Plays one run of the game, started as startProgram, with the player's moves. The moves return
  // when the player is done (or the run has ended); a ReplayFailure they throw ends the run and is
  // kept in the result.
  RunResult Play(std::string_view startProgram, const std::function<void(Player&)>& moves);

  // During the moves. Press types one key-script token and waits until the game asks for the next
  // key or ends; it fails when the run has already ended.
  void Press(std::string_view token);
  // A key that no screen of the game acts on: a menu that draws itself after its first poll
  // shows itself, a loop that waits for its keys goes on waiting.
  void Look() { Press("text:x"); }
  // A snapshot of the screen as it is now, numbered in the order taken; also written into the
  // script, so that a replay takes the same one.
  void Snap(std::string_view label);
  // A comment line in the script and the name the failure messages give.
  void Stage(std::string_view name);

  const std::string& CurrentStage() const { return stage_; }
  bool Running() const { return state_ != nullptr; }
  const platform::Display& Screen() const;
  // The program now running, as the hand-over named it.
  const std::string& Program() const { return program_; }
  const platform::GameFolder& Files() const { return files_; }
  std::string Read(std::string_view name) const { return files_.Read(name); }
  // The virtual clock, in seconds since the run began.
  double Clock() const;
  int KeysTyped() const { return keys_; }
  // Hand-overs since the last call.
  std::vector<HandOver> NewHandOvers();

  [[noreturn]] void Fail(const std::string& why);

 private:
  void Captured(std::string_view program);
  void Write(std::string_view token, bool lineBreak);

  std::filesystem::path folder_, snapshots_;
  double startClock_;
  platform::GameFolder files_;
  Turns* turns_ = nullptr;
  const platform::MachineState* state_ = nullptr;
  std::function<double()> clock_;
  std::string program_, stage_, script_;
  size_t lineLength_ = 0;
  int keys_ = 0, snapshots_taken_ = 0;
  std::vector<HandOver> handOvers_;
  size_t handOversSeen_ = 0;
};

}  // namespace replay
