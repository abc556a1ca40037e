#include "tests/common/game_fixture.h"

#include <stdlib.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "common/text_record.h"

namespace fixture {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::path(::testing::TempDir()) / "zorv-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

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
  for (;;) {
    ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n <= 0) break;
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if ((event->mask & IN_MOVED_TO) && event->len > 0) names.emplace_back(event->name);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return names;
}

std::string MemoryImage(std::string_view content, uint16_t segment, uint16_t offset,
                        uint8_t marker) {
  const size_t length = content.size();
  std::string image{static_cast<char>(marker),
                    static_cast<char>(segment & 0xFF),
                    static_cast<char>(segment >> 8),
                    static_cast<char>(offset & 0xFF),
                    static_cast<char>(offset >> 8),
                    static_cast<char>(length & 0xFF),
                    static_cast<char>((length >> 8) & 0xFF)};
  return image.append(content);
}

std::string SpriteBlock(int width, int height, const std::function<uint8_t(int x, int y)>& pixel) {
  const int widthBits = width * 8;
  std::string block{static_cast<char>(widthBits & 0xFF), static_cast<char>(widthBits >> 8),
                    static_cast<char>(height & 0xFF), static_cast<char>(height >> 8)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) block += static_cast<char>(pixel(x, y));
  return block;
}

namespace {
bool Inside(int x, int y, int inset) {
  return x >= inset && x <= 30 - inset && y >= inset && y <= 30 - inset;
}
}  // namespace

std::string FigurePicture(uint8_t colour, int inset) {
  return MemoryImage(
      SpriteBlock(31, 31, [&](int x, int y) { return Inside(x, y, inset) ? colour : uint8_t{0}; }));
}

std::string FigureMask(int inset) {
  return MemoryImage(
      SpriteBlock(31, 31, [&](int x, int y) { return Inside(x, y, inset) ? 0 : 255; }));
}

std::string CharacterTableFile() {
  common::RecordWriter out;
  for (std::string_view field : {"Name", "R.SPR", "R.MSK", "L.SPR", "L.MSK", "Stem"}) {
    for (int k = 1; k <= 17; ++k) {
      std::string item(field);
      const size_t dot = item.find('.');
      item.insert(dot == std::string::npos ? item.size() : dot, std::to_string(k));
      out.Str(item);
    }
    out.EndLine();
  }
  return out.Text();
}

GameFolderTest::GameFolderTest() : machine(backend, folder.Path()), m(machine, "TEST") {
  machine.SetGraphicsMode();
}

void GameFolderTest::Write(std::string_view name, std::string_view content) {
  std::ofstream out(folder.Path() / std::string(name), std::ios::binary);
  out << content;
}

std::string GameFolderTest::Read(std::string_view name) const {
  std::ifstream in(folder.Path() / std::string(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void GameFolderTest::WriteSlot(int slot, std::array<int16_t, 6> partyLine, common::Position at) {
  Write("clip.brd", std::to_string(slot) + "\r\n");
  common::RecordWriter out;
  for (int16_t character : partyLine) out.Int(character);
  out.EndLine().Int(at.sector).Int(at.cell).Int(at.x).Int(at.y).EndLine();
  Write("Game" + std::to_string(slot) + ".SAV", out.Text());
}

void GameFolderTest::WriteMember(std::string_view fileName, int16_t hp) {
  common::RecordWriter out;
  out.Int(hp).Int(60).Int(5).Int(10).Int(7).Int(8).Int(9).Int(6);
  out.Str("Short Sword").Str("Leather").Int(150).Int(2).Int(320).Int(300).Int(4).EndLine();
  Write(fileName, out.Text());
}

}  // namespace fixture
