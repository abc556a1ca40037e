/*
 * Gives the tests a headless machine over a temporary folder, a log of the renames in that folder,
 * and writers for the small files the routines read. The fixture passes its backend to the machine
 * and the machine to the module, so a frame shown by a routine ends up as one more palette in the
 * backend's list. Tests write files, call a routine, then compare files, pixels, palettes or
 * renames.
 */
#include "tests/common/game_fixture.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <stdexcept>

#include "common/text_record.h"
#include "tests/support/picture_files.h"
#include "tests/support/slot_files.h"

namespace fixture {

void RecordingBackend::ShowFrame(platform::MachineState& state) {
  HeadlessBackend::ShowFrame(state);
  framePalettes_.push_back(state.display.Palette());
}

RewriteLog::RewriteLog(const std::filesystem::path& folder) {
  fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  // The moves from the temporary name are watched too, though not reported: inotify folds an
  // event into an identical one just before it, so two rewrites of one file in a row would show
  // as one if nothing stood between them.
  if (fd_ < 0 || ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO) < 0)
    throw std::runtime_error("cannot watch the game folder");
}

RewriteLog::~RewriteLog() {
  if (fd_ >= 0) ::close(fd_);
}

std::vector<std::string> RewriteLog::Take() {
  std::vector<std::string> names;
  alignas(inotify_event) char buffer[4096];
  // The descriptor is non-blocking, so a read with nothing pending returns -1 and ends the loop
  // instead of hanging the test.
  for (;;) {
    ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n <= 0) break;
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if ((event->mask & IN_MOVED_TO) && event->len > 0) names.emplace_back(event->name);
      // Events vary in length: a name field of event->len bytes follows the fixed header, and the
      // next event starts after both.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return names;
}

std::string CharacterTableFile() {
  common::RecordWriter out;
  for (std::string_view field : {"Name", "R.SPR", "R.MSK", "L.SPR", "L.MSK", "Stem"}) {
    for (int k = 1; k <= 17; ++k) {
      std::string item(field);
      const size_t dot = item.find('.');
      // The number goes before the dot, or at the end if there is none: for k = 3, "R.SPR" becomes
      // "R3.SPR" and "Stem" becomes "Stem3".
      item.insert(dot == std::string::npos ? item.size() : dot, std::to_string(k));
      out.Str(item);
    }
    out.EndLine();
  }
  return out.Text();
}

void WriteCharacterFigures(const testing_support::TempGameFolder& folder, uint8_t front,
                           uint8_t right, uint8_t left) {
  for (int k = 1; k <= 17; ++k) {
    const std::string n = std::to_string(k);
    for (const auto& [stem, colour] :
         {std::pair{"Stem" + n, front}, std::pair{"R" + n, right}, std::pair{"L" + n, left}}) {
      folder.Write(stem + ".SPR", testing_support::FigurePicture(colour));
      folder.Write(stem + ".MSK", testing_support::FigureMask());
    }
  }
}

// Members are built in declaration order, so folder and backend exist before the machine takes
// them, and the machine before m does.
GameFolderTest::GameFolderTest() : machine(backend, folder.Path()), m(machine, "TEST") {
  machine.SetGraphicsMode();
}

void GameFolderTest::WriteSlot(int slot, std::array<int16_t, 6> partyLine, common::Position at) {
  testing_support::WriteSlot(folder, slot, {partyLine.begin(), partyLine.end()}, at);
}

void GameFolderTest::WriteMember(std::string_view fileName, int16_t hp) {
  common::RecordWriter out;
  out.Int(hp).Int(60).Int(5).Int(10).Int(7).Int(8).Int(9).Int(6);
  out.Str("Short Sword").Str("Leather").Int(150).Int(2).Int(320).Int(300).Int(4).EndLine();
  Write(fileName, out.Text());
}

}  // namespace fixture
