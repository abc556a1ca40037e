#include <array>
#include <string>

#include "common/character_table.h"
#include "common/keys.h"
#include "common/menu.h"
#include "common/pictures.h"
#include "common/programs.h"
#include "common/text.h"
#include "platform/runtime_error.h"
#include "title/program.h"
#include "title/title.h"

namespace title {

namespace {

// A PalettePicture: a ScreenPicture (7-byte header, 64000 pixels) followed by its 768-byte palette.
constexpr size_t kPictureOffsetOfPalette = 7 + 64000;

constexpr std::array<common::MenuItem, 4> kTitleMenu = {{
    {"BEGIN GAME", 18, 150},
    {"CONTINUE", 18, 160},
    {"DELETE GAME", 18, 170},
    {"QUIT GAME", 18, 180},
}};

void OpeningSequence(Title& t) {
  t.machine.SetGraphicsMode();
  ShowPicture(t, "Logo.Pic");
  t.machine.WaitKey();
  common::FadeOut(t, t.SavedPalette);
  t.machine.Screen().Clear();
  ShowPicture(t, "Presents.LP");
  t.machine.WaitKey();
  t.machine.Screen().Clear();
  // From here on the fade target is the game's palette.
  common::LoadPalette(t, "Game.pal");
  common::ReadPalette(t, t.SavedPalette);
}

// Runs the menu until Enter; SelectedEntry is then the chosen entry.
void PollTitleMenu(Title& t) {
  t.SelectedEntry = 0;
  common::PollMenu(t, t.SelectedEntry, kTitleMenu);
}

[[noreturn]] void QuitScreen(Title& t) {
  common::FadeOut(t, t.SavedPalette);
  t.machine.SetTextMode();
  platform::TextScreen& text = t.machine.Text();
  text.SetColour(14);
  text.Locate(1, 1);
  text.Print("Zorv Dravimor\n");
  t.machine.WaitKey();
  common::EndGame();
}

}  // namespace

void Run(platform::Machine& machine) {
  Title t(machine);
  TitleScreen(t);
}

void ShowPicture(Title& t, std::string_view file) {
  const std::string bytes = t.machine.Files().Read(file);
  platform::Display& screen = t.machine.Screen();
  // The palette sits at fixed offsets whatever the header's length says; a file that ends before
  // its last palette byte keeps the entries written up to there.
  for (int i = 0; i < 256; ++i) {
    const size_t at = kPictureOffsetOfPalette + 3 * static_cast<size_t>(i);
    if (at + 3 > bytes.size()) throw platform::RuntimeError("Input past end of file");
    screen.SetPaletteEntry(i, static_cast<uint8_t>(bytes[at]), static_cast<uint8_t>(bytes[at + 1]),
                           static_cast<uint8_t>(bytes[at + 2]));
  }
  common::ReadPalette(t, t.SavedPalette);
  common::Blackout(t);
  common::LoadScreenPicture(t, file);
  common::FadeIn(t, t.SavedPalette);
}

void TitleScreen(Title& t) {
  OpeningSequence(t);
  for (;;) {
    // Every return from a sub-screen rebuilds the whole title screen.
    t.machine.Screen().Clear();
    common::Blackout(t);
    common::LoadScreenPicture(t, "Title.Bkg");
    LoadCharacterTable(t);
    common::FadeIn(t, t.SavedPalette);
    common::LoadPicture(t, "Title.SPR", t.TitleTile);
    common::LoadPicture(t, "Select.SPR", t.SelectPicture);
    common::LoadPicture(t, "Select.Msk", t.SelectMask);

    PollTitleMenu(t);
    switch (t.SelectedEntry) {
      case 0:  // BEGIN GAME
        common::FadeOut(t, t.SavedPalette);
        t.machine.Screen().Clear();
        // The palette comes back on a black screen, before anything of the selection is drawn.
        common::FadeIn(t, t.SavedPalette);
        t.ShownCharacter = 1;
        common::DrawText(t, "SELECT YOUR CHARACTER", 70, 1, 8, 0, 30, 0, 1);
        SelectCharacter(t);
        break;
      case 1:  // CONTINUE
        common::FadeOut(t, t.SavedPalette);
        t.machine.Screen().Clear();
        ContinueGame(t);
        break;
      case 2:  // DELETE GAME
        common::FadeOut(t, t.SavedPalette);
        t.machine.Screen().Clear();
        DeleteGame(t);
        break;
      default:  // QUIT GAME
        QuitScreen(t);
    }
  }
}

}  // namespace title
