// The fixture the unit tests of the programs share: a temporary game folder that the test fills,
// and a headless machine over it that plays a key script. The machine's backend is the headless
// one or a recorder built on it. The last screen of a used-up script goes to a folder of its own,
// so that the game folder holds only what the test and the game wrote.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "common/cell_grid.h"
#include "platform/display.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "platform/runtime_error.h"
#include "tests/support/screen_text.h"
#include "tests/support/temp_game_folder.h"

namespace testing_support {

template <typename Recorder = platform::HeadlessBackend>
class HeadlessGameTest : public ::testing::Test {
 protected:
  void Write(std::string_view name, std::string_view content) const { folder.Write(name, content); }
  std::string Read(std::string_view name) const { return folder.ReadBack(name); }
  // Every file of the folder with its content.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const std::string& name : folder.Names()) files[name] = folder.ReadBack(name);
    return files;
  }

  // A fresh machine over the folder playing the key script from the clock (seconds since
  // midnight). What stood on the last machine must be gone before.
  platform::Machine& StartMachine(std::string_view keys, double clock = 12 * 3600.0) {
    machine_.reset();
    backend_ = std::make_unique<Recorder>(
        platform::HeadlessOptions{std::string(keys), clock, snapshots_.Path()});
    machine_ = std::make_unique<platform::Machine>(*backend_, folder.Path());
    return *machine_;
  }
  // Runs the routine until it returns (true) or the key script is used up (false).
  template <typename Routine>
  static bool Runs(Routine&& routine) {
    try {
      routine();
      return true;
    } catch (const platform::RunEnded&) {
      return false;
    }
  }

  Recorder& Backend() { return *backend_; }
  const Recorder& Backend() const { return *backend_; }
  platform::Machine& Machine() { return *machine_; }
  const platform::Display& Screen() const { return machine_->Screen(); }
  // True when the text stands at (x, y) on the screen, or on a screen the recorder kept, as the
  // game's text renderer draws it in the colour.
  bool ShowsText(std::string_view text, int x, int y, int colour = 150) const {
    return testing_support::ShowsText(Screen(), text, x, y, colour);
  }
  static bool ShowsText(const platform::Display& screen, std::string_view text, int x, int y,
                        int colour = 150) {
    return testing_support::ShowsText(screen, text, x, y, colour);
  }
  // The colour in the middle of a cell of a walking screen: the walker's figure or the tile's.
  uint8_t CellColour(int16_t cell) const {
    return Screen().Point(common::CellX(cell) + 15, common::CellY(cell) + 15);
  }

  TempGameFolder folder;

 private:
  TempGameFolder snapshots_;
  std::unique_ptr<Recorder> backend_;
  std::unique_ptr<platform::Machine> machine_;
};

}  // namespace testing_support
