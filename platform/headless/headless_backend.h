// The backend of scripted runs: keys from a key script, a virtual clock that moves only when the
// game waits, PNG snapshots. The same script gives the same run every time, as fast as the code.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/key_script.h"

namespace platform {

struct HeadlessOptions {
  std::string keyScript;            // the script's text
  double startClock = 12 * 3600.0;  // seconds since midnight
  std::filesystem::path snapshots = ".";
};

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(HeadlessOptions options);

  double Now() override { return clock_; }
  void WaitForFrame(MachineState& state) override;
  bool InRetrace() override { return true; }
  void Wait(double seconds, MachineState& state) override;
  void ShowFrame(MachineState& /*state*/) override { ++framesShown_; }
  void PollKeys(MachineState& state, bool idle) override;
  void ProgramStarted(std::string_view fileName) override;
  void RunEnding(MachineState& state) override;

  // What tests look at.
  const std::vector<std::string>& ProgramsStarted() const { return programs_; }
  int FramesShown() const { return framesShown_; }
  int RetraceWaits() const { return retraceWaits_; }
  const std::vector<double>& Waits() const { return waits_; }  // in milliseconds
  bool ScriptUsedUp() const { return script_.empty(); }

 private:
  void Snapshot(const MachineState& state, const std::string& name);
  std::deque<ScriptStep> script_;
  double clock_;
  double nextKeyAt_;
  std::filesystem::path snapshots_;
  std::vector<std::string> programs_;
  std::vector<double> waits_;
  int framesShown_ = 0;
  int retraceWaits_ = 0;
};

}  // namespace platform
