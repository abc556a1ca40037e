/*
 * Runs the game on a second thread while the caller's thread plays its moves, the two taking
 * turns. Press hands over one key and blocks until the game asks for the next or ends. state_
 * points at the machine's state while the game waits and is null once the run has ended, which is
 * how the moves know whether they may go on. Captured runs on the game's thread while the player
 * waits, so the members both sides use carry no lock. Moves report trouble by throwing, and Play
 * turns that into the result's failure.
 */
#include "tests/replay/player.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <thread>

#include "app/game_programs.h"
#include "common/programs.h"
#include "platform/headless/key_script.h"
#include "platform/machine.h"
#include "platform/screen_image.h"
#include "tests/replay/player_backend.h"

namespace replay {

namespace {

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// The width at which Write wraps the keys of the script; comment lines are not wrapped.
constexpr size_t kScriptLine = 96;

}  // namespace

std::optional<std::string> HandOver::File(std::string_view name) const {
  // The map's keys are in upper case, so "clip.brd" finds the entry "CLIP.BRD" however the disk
  // spells it.
  auto found = files.find(Upper(name));
  if (found == files.end()) return std::nullopt;
  return found->second.content;
}

void HandOver::WriteInto(const std::filesystem::path& folder) const {
  for (const auto& [upper, kept] : files)
    std::ofstream(folder / kept.name, std::ios::binary) << kept.content;
}

Player::Player(std::filesystem::path folder, std::filesystem::path snapshots, double startClock)
    : folder_(std::move(folder)),
      snapshots_(std::move(snapshots)),
      startClock_(startClock),
      files_(folder_) {}

RunResult Player::Play(std::string_view startProgram, const std::function<void(Player&)>& moves) {
  Turns turns;
  PlayerBackend backend(turns, startClock_, [this](std::string_view p) { Captured(p); });
  platform::Machine machine(backend, folder_);
  turns_ = &turns;
  clock_ = [&backend, this] { return backend.Now() - startClock_; };
  script_.clear();
  lineLength_ = 0;
  keys_ = 0;
  handOvers_.clear();
  handOversSeen_ = 0;
  const std::string start(startProgram);
  std::thread game([&] {
    int code = -1;
    try {
      code = common::RunGame(machine, app::GamePrograms(), start);
    } catch (...) {
      // Nothing of the game may escape its own top level; a run that does ends as a failure.
    }
    turns.GameOver(code);
  });
  RunResult result;
  state_ = turns.AwaitGame();
  try {
    moves(*this);
  } catch (const ReplayFailure& failure) {
    result.failure = failure.what();
  } catch (const std::exception& error) {
    // A file the player reads that is not as it should be, say.
    result.failure =
        std::string(error.what()) + " (stage \"" + stage_ + "\", program " + program_ + ")";
  }
  // The moves may return while the game still waits for a key; unless it is told to stop, the join
  // below would never end.
  if (state_) turns.Stop();
  game.join();
  state_ = nullptr;
  result.exitCode = turns.ExitCode().value_or(-1);
  result.handOvers = handOvers_;
  result.script = script_ + "\n";
  result.lastText = backend.LastText();
  result.virtualSeconds = Clock();
  result.keys = keys_;
  turns_ = nullptr;
  return result;
}

void Player::Press(std::string_view token) {
  if (!state_) Fail("the run had ended when the player wanted to type " + std::string(token));
  // Exactly one key step is accepted, so a snapshot token or a row of keys fails before anything
  // reaches the script or the game.
  const auto steps = platform::ParseKeyScript(token);
  if (steps.size() != 1 || steps.front().kind != platform::ScriptStep::Kind::Key)
    Fail("not one key: " + std::string(token));
  // Written before the key is typed, since the key may start a program or end the run, and the
  // script must hold it by then.
  Write(token, false);
  ++keys_;
  turns_->Type(steps.front().key);
  state_ = turns_->AwaitGame();
}

void Player::Snap(std::string_view label) {
  // A player without a snapshot folder (the benchmark's) takes none.
  if (!state_ || snapshots_.empty()) return;
  // A script token holds no blank: the label keeps letters and digits only.
  std::string plain;
  for (char c : label) plain += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
  char name[96];
  // Play does not reset this counter, so the numbers run on through all runs of one Player: a
  // third snapshot labelled "slots" becomes "0003-slots".
  std::snprintf(name, sizeof name, "%04d-%s", ++snapshots_taken_, plain.c_str());
  std::filesystem::create_directories(snapshots_);
  platform::WritePng(snapshots_ / (std::string(name) + ".png"), platform::RenderScreen(*state_));
  Write(std::string("snap:") + name, false);
}

void Player::Stage(std::string_view name) {
  stage_ = name;
  Write("# " + std::string(name), true);
}

const platform::Display& Player::Screen() const {
  if (!state_) throw ReplayFailure("the screen was looked at after the run had ended");
  return state_->display;
}

double Player::Clock() const {
  return clock_ ? clock_() : 0;
}

std::vector<HandOver> Player::NewHandOvers() {
  // With five hand-overs kept and two seen, this returns the last three; a second call straight
  // after returns none.
  std::vector<HandOver> fresh(handOvers_.begin() + static_cast<long>(handOversSeen_),
                              handOvers_.end());
  handOversSeen_ = handOvers_.size();
  return fresh;
}

void Player::Fail(const std::string& why) {
  // Taken before the throw, while the screen that caused the failure still stands.
  if (state_) Snap("failed");
  char where[160];
  std::snprintf(where, sizeof where, " (stage \"%s\", program %s, after %d keys, %.0f s of play)",
                stage_.c_str(), program_.c_str(), keys_, Clock());
  throw ReplayFailure(why + where);
}

void Player::Captured(std::string_view program) {
  // On the game's thread, before the program reads anything: the player waits meanwhile.
  program_ = program;
  HandOver handOver{std::string(program), stage_, {}};
  const auto keep = [&](const std::string& spelling) {
    handOver.files[Upper(spelling)] = {spelling, files_.Read(spelling)};
  };
  std::string slot;
  if (auto clip = files_.Resolve("clip.brd")) {
    keep(*clip);
    slot = handOver.files["CLIP.BRD"].content;
    // The slot is the first line of the file; without a carriage return the whole content counts.
    // A first line of "1" gives the ending "1.SAV", which matches "Game1.SAV".
    slot = slot.substr(0, slot.find('\r'));
  }
  for (const char* name : {"TownName.Dat", "CutScene.Dat"})
    if (auto spelling = files_.Resolve(name)) keep(*spelling);
  const std::string ending = Upper(slot + ".sav");
  // An empty slot would leave ".SAV" as the ending and sweep in the files of other slots.
  if (!slot.empty())
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      const std::string name = entry.path().filename().string();
      if (name.size() > ending.size() && Upper(name).ends_with(ending)) keep(name);
    }
  handOvers_.push_back(std::move(handOver));
}

void Player::Write(std::string_view token, bool lineBreak) {
  if (lineBreak) {
    if (lineLength_ > 0) script_ += "\n";
    script_ += std::string(token) + "\n";
    lineLength_ = 0;
    return;
  }
  // The 1 is for the blank before the token: after 90 characters a token of 5 still fits, as 96 is
  // not over the limit, while one of 6 starts a new line.
  if (lineLength_ + token.size() + 1 > kScriptLine) {
    script_ += "\n";
    lineLength_ = 0;
  }
  if (lineLength_ > 0) {
    script_ += " ";
    ++lineLength_;
  }
  script_ += token;
  lineLength_ += token.size();
}

}  // namespace replay
