#include <array>
#include <string>

#include "common/pictures.h"
#include "platform/runtime_error.h"

namespace common {

namespace {

constexpr int kColours = 256;
// A component runs 0..63, so 64 steps of one take any entry all the way.
constexpr int kFadeSteps = 64;

void WriteEntries(Module& m, const SavedPaletteTable& table) {
  platform::Display& screen = m.machine.Screen();
  for (int i = 0; i < kColours; ++i)
    screen.SetPaletteEntry(i, table[i][0], table[i][1], table[i][2]);
}

}  // namespace

void LoadPalette(Module& m, std::string_view file) {
  // Only the first 768 bytes are a palette, and only they are read; a short file keeps the
  // entries written before the missing byte.
  std::string bytes(kColours * 3, '\0');
  bytes.resize(m.machine.Files().Open(file).ReadUpTo(bytes.data(), bytes.size()));
  platform::Display& screen = m.machine.Screen();
  for (int i = 0; i < kColours; ++i) {
    const size_t at = static_cast<size_t>(i) * 3;
    if (at + 3 > bytes.size()) throw platform::RuntimeError("Input past end of file");
    screen.SetPaletteEntry(i, static_cast<uint8_t>(bytes[at]), static_cast<uint8_t>(bytes[at + 1]),
                           static_cast<uint8_t>(bytes[at + 2]));
  }
}

void ReadPalette(Module& m, SavedPaletteTable& pal) {
  const platform::Display& screen = m.machine.Screen();
  for (int i = 0; i < kColours; ++i) {
    const platform::PaletteEntry entry = screen.GetPaletteEntry(i);
    pal[i] = {entry.red, entry.green, entry.blue};
  }
}

void Blackout(Module& m) {
  platform::Display& screen = m.machine.Screen();
  for (int i = 0; i < kColours; ++i) screen.SetPaletteEntry(i, 0, 0, 0);
}

void FadeIn(Module& m, const SavedPaletteTable& pal) {
  SavedPaletteTable working{};
  for (int step = 1; step <= kFadeSteps; ++step) {
    for (int i = 0; i < kColours; ++i)
      for (int c = 0; c < 3; ++c)
        if (working[i][c] < pal[i][c]) ++working[i][c];
    WriteEntries(m, working);
    // Each step is one frame on the display: a fade that is over before it can be seen is none.
    m.machine.ShowFrame();
  }
}

void FadeOut(Module& m, const SavedPaletteTable& pal) {
  // From the table, not from the display: a caller fading what is shown reads the palette first.
  SavedPaletteTable working = pal;
  for (int step = 1; step <= kFadeSteps; ++step) {
    for (int i = 0; i < kColours; ++i)
      for (int c = 0; c < 3; ++c)
        if (working[i][c] > 0) --working[i][c];
    WriteEntries(m, working);
    m.machine.ShowFrame();
  }
}

}  // namespace common
