// Fixtures of the common routines' tests: a headless machine over a temporary game folder, the
// rewrites it sees, and the small files the routines read (character table, slot files).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/module.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "tests/support/temp_game_folder.h"

namespace fixture {

// The headless backend, also keeping the palette as each frame showed it.
class RecordingBackend : public platform::HeadlessBackend {
 public:
  RecordingBackend() : HeadlessBackend(platform::HeadlessOptions{}) {}
  void ShowFrame(platform::MachineState& state) override;
  const std::vector<std::array<platform::PaletteEntry, 256>>& FramePalettes() const {
    return framePalettes_;
  }

 private:
  std::vector<std::array<platform::PaletteEntry, 256>> framePalettes_;
};

// The names files were renamed to in the folder, in order: each whole-file rewrite is one, so
// this is the order and count of the rewrites (watched through inotify).
class RewriteLog {
 public:
  explicit RewriteLog(const std::filesystem::path& folder);
  ~RewriteLog();
  RewriteLog(const RewriteLog&) = delete;
  RewriteLog& operator=(const RewriteLog&) = delete;
  // The rewrites since the last call.
  std::vector<std::string> Take();

 private:
  int fd_ = -1;
};

// "Init.DAT" for 17 characters: character k is named "Name<k>", its pictures are "R<k>.SPR",
// "R<k>.MSK", "L<k>.SPR", "L<k>.MSK" and its stem "Stem<k>".
std::string CharacterTableFile();
// Their pictures and masks, each figure a square of its colour: the front view "Stem<k>", the
// right-facing "R<k>" and the left-facing "L<k>".
void WriteCharacterFigures(const testing_support::TempGameFolder& folder, uint8_t front,
                           uint8_t right, uint8_t left);

class GameFolderTest : public ::testing::Test {
 protected:
  GameFolderTest();

  void Write(std::string_view name, std::string_view content) { folder.Write(name, content); }
  std::string Read(std::string_view name) const { return folder.ReadBack(name); }
  // "clip.brd" naming the slot and its SlotFile "Game<slot>.SAV".
  void WriteSlot(int slot, std::array<int16_t, 6> partyLine,
                 common::Position at = {1, 54, 130, 160});
  // A MemberFile line: HP, then fixed values for the other fields.
  void WriteMember(std::string_view fileName, int16_t hp);

  testing_support::TempGameFolder folder;
  RecordingBackend backend;
  platform::Machine machine;
  common::Module m;
};

}  // namespace fixture
