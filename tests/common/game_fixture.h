// Fixtures of the common routines' tests: a headless machine over a temporary game folder, and
// the small files the routines read (memory images, sprite blocks, palettes, slot files).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/module.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "platform/runtime_error.h"

namespace fixture {

// A folder of its own under the test's temporary directory, removed afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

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

// A MemoryImage file holding the content.
std::string MemoryImage(std::string_view content, uint16_t segment = 0x9000, uint16_t offset = 0,
                        uint8_t marker = 0xFD);
// A SpriteBlock of width x height pixels, each the colour the function gives.
std::string SpriteBlock(int width, int height, const std::function<uint8_t(int x, int y)>& pixel);
// A 31 x 31 figure file and its mask: colour inside the square (inset..30 - inset), transparent
// outside it.
std::string FigurePicture(uint8_t colour, int inset = 5);
std::string FigureMask(int inset = 5);
// "Init.DAT" for 17 characters: character k is named "Name<k>", its pictures are "R<k>.SPR",
// "R<k>.MSK", "L<k>.SPR", "L<k>.MSK" and its stem "Stem<k>".
std::string CharacterTableFile();

// The text of the run-time error the call stops with, or "" when it returns.
template <typename Call>
std::string ErrorOf(Call&& call) {
  try {
    call();
  } catch (const platform::RuntimeError& error) {
    return error.what();
  }
  return "";
}

class GameFolderTest : public ::testing::Test {
 protected:
  GameFolderTest();

  void Write(std::string_view name, std::string_view content);
  std::string Read(std::string_view name) const;
  // "clip.brd" naming the slot and its SlotFile "Game<slot>.SAV".
  void WriteSlot(int slot, std::array<int16_t, 6> partyLine,
                 common::Position at = {1, 54, 130, 160});
  // A MemberFile line: HP, then fixed values for the other fields.
  void WriteMember(std::string_view fileName, int16_t hp);

  TempFolder folder;
  RecordingBackend backend;
  platform::Machine machine;
  common::Module m;
};

}  // namespace fixture
