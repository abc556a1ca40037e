/*
 * Fills the test folder with made-up game files whose colours and texts are computed from a
 * character, page or slot number, so that a test can work out what the screen should show with the
 * same functions. The constructor writes a complete default set, and a test overwrites single
 * files before it starts a machine, because Prepare loads its pictures and tables at once. RunGame
 * sends the start program through the game's own hand-over, while Prepare builds a Title that the
 * fixture owns. Either call first drops the Title of the call before.
 */
#include "tests/title/title_fixture.h"

#include <array>
#include <filesystem>

#include "common/pictures.h"
#include "common/programs.h"
#include "common/start_tables.h"
#include "common/text_record.h"
#include "tests/support/picture_files.h"
#include "tests/support/program_left_out.h"
#include "title/program.h"

namespace title_test {

namespace {

using testing_support::FigureMask;
using testing_support::FigurePicture;
using testing_support::MemoryImage;
using testing_support::ScreenPicture;
using testing_support::SpriteBlock;
using testing_support::TilePicture;

// Three bytes per entry, red, green and blue, which the remainder keeps within 0..63. Entry 10 is
// (70 % 64, 30, 10) = (6, 30, 10).
std::string PaletteBytes() {
  std::string bytes;
  for (int i = 0; i < 256; ++i) {
    bytes += static_cast<char>((i * 7) % 64);
    bytes += static_cast<char>((i * 3) % 64);
    bytes += static_cast<char>(i % 64);
  }
  return bytes;
}

std::string Lines(const std::vector<std::string>& items) {
  common::RecordWriter out;
  for (const std::string& item : items) out.Str(item).EndLine();
  return out.Text();
}

}  // namespace

std::string CharacterName(int k) {
  static constexpr std::array<std::string_view, 6> kNames = {"Daithen", "Rowan", "Ilse",
                                                             "Marel",   "Kesh",  "Zorv"};
  return k <= 6 ? std::string(kNames[k - 1]) : "Extra" + std::to_string(k);
}

// k must be 1..17: the index is not checked, so WriteSlot returns before it asks for a stem
// outside that range.
std::string CharacterStem(int k) {
  static constexpr std::array<std::string_view, 17> kStems = {
      "Guard",  "Elk",   "Amazon", "Mage",    "Ninja",   "Zorv",   "Knight", "Dwarf", "Warrior",
      "Wizard", "Friar", "Elf",    "Centaur", "Fighter", "Dragon", "Cleric", "Goblin"};
  return std::string(kStems[k - 1]);
}

std::string StatHeading(int k, int p) {
  return CharacterName(k) + " page " + std::to_string(p);
}
std::string SkillHeading(int k) {
  return CharacterName(k) + " skills";
}

std::string PalettePicture(uint8_t pixel, size_t size) {
  std::string bytes = MemoryImage(std::string(64000, static_cast<char>(pixel)), 0xA000);
  for (int i = 0; i < 256; ++i) {
    bytes += static_cast<char>(i % 64);
    bytes += static_cast<char>(63 - i % 64);
    bytes += static_cast<char>((i / 4) % 64);
  }
  // This cuts the tail, so a size of 64774 loses just the last palette byte; a size above the full
  // 64775 would add zero bytes.
  bytes.resize(size);
  return bytes;
}

TitleTest::TitleTest() {
  folder.Write("Logo.Pic", PalettePicture(11));
  folder.Write("Presents.LP", PalettePicture(12));
  folder.Write("Game.pal", PaletteBytes());
  folder.Write("Title.Bkg", ScreenPicture(kBackgroundColour));
  folder.Write("Title.SPR", TilePicture(kTileColour));
  // The overlay covers only the portrait's top-left corner, so the figure shows beside it.
  folder.Write("Select.SPR", MemoryImage(SpriteBlock(31, 31, [](int x, int y) {
                 return x < 3 && y < 3 ? uint8_t{99} : uint8_t{0};
               })));
  // The mask is the overlay's counterpart, 0 where the overlay has colour 99 and 255 where it has
  // 0, so both corners must change together.
  folder.Write("Select.Msk", MemoryImage(SpriteBlock(31, 31, [](int x, int y) {
                 return x < 3 && y < 3 ? uint8_t{0} : uint8_t{255};
               })));

  // The table is 17 names, then 4 x 17 figure files, then 17 stems, 102 lines in all; kind "R.SPR"
  // with k = 3 gives "R3.SPR".
  std::vector<std::string> table;
  for (int k = 1; k <= 17; ++k) table.push_back(CharacterName(k));
  for (std::string_view kind : {"R.SPR", "R.MSK", "L.SPR", "L.MSK"})
    for (int k = 1; k <= 17; ++k)
      table.push_back(std::string(kind.substr(0, 1)) + std::to_string(k) +
                      std::string(kind.substr(1)));
  for (int k = 1; k <= 17; ++k) table.push_back(CharacterStem(k));
  folder.Write("Init.DAT", Lines(table));

  for (int k = 1; k <= 17; ++k) {
    folder.Write("R" + std::to_string(k) + ".SPR", FigurePicture(FigureColour(k)));
    folder.Write("R" + std::to_string(k) + ".MSK", FigureMask());
  }
  for (int k = 1; k <= 6; ++k) {
    for (int p = 1; p <= common::kStatSheetPageCounts[k - 1]; ++p) {
      std::vector<std::string> sheet{StatHeading(k, p)};
      for (int i = 2; i <= 18; ++i) sheet.push_back("line " + std::to_string(i));
      folder.Write(CharacterName(k) + std::to_string(p) + ".STS", Lines(sheet));
    }
    std::vector<std::string> skills{SkillHeading(k)};
    for (int i = 2; i <= 14; ++i) skills.push_back("skill " + std::to_string(i));
    folder.Write(CharacterName(k) + "S.STS", Lines(skills));
  }

  // A missing slot file stops the program, so an empty slot is still a file.
  for (int n = 1; n <= 3; ++n) WriteSlot(n, 0);
  folder.Write("clip.brd", "1\r\n");
  folder.Write("Zorv.GAM", "");
  folder.Write("Story.gam", "");
}

int TitleTest::RunGame(std::string_view keyScript) {
  t_.reset();
  platform::Machine& machine = StartMachine(keyScript);
  // The programs it hands over to are not there: the hand-over is what is looked at.
  const std::array programs = {
      common::Program{"GAME", "GAME", &title::Run},
      common::Program{"Zorv.GAM", "ZORV", &testing_support::ProgramLeftOut},
      common::Program{"Story.gam", "STORY", &testing_support::ProgramLeftOut}};
  return common::RunGame(machine, programs, "GAME");
}

title::Title& TitleTest::Prepare(std::string_view keyScript) {
  t_.reset();
  platform::Machine& machine = StartMachine(keyScript);
  t_ = std::make_unique<title::Title>(machine);
  title::Title& t = *t_;
  machine.SetGraphicsMode();
  common::LoadPalette(t, "Game.pal");
  // SavedPalette is filled by reading the palette back, so this has to follow LoadPalette.
  common::ReadPalette(t, t.SavedPalette);
  title::LoadCharacterTable(t);
  common::LoadPicture(t, "Title.SPR", t.TitleTile);
  common::LoadPicture(t, "Select.SPR", t.SelectPicture);
  common::LoadPicture(t, "Select.Msk", t.SelectMask);
  return t;
}

void TitleTest::WriteSlot(int n, int leader, int16_t hp, int16_t ap, int16_t level, int32_t exp) {
  const std::string slot = std::to_string(n);
  common::RecordWriter line;
  line.Int(leader).Int(0).Int(0).Int(0).Int(0).Int(0).EndLine();
  // An empty slot is the party line alone; a led one has this second line too.
  if (leader != 0) line.Int(30).Int(54).Int(130).Int(160).EndLine();
  folder.Write("Game" + slot + ".SAV", line.Text());
  // Leaders such as 18 or -1 still get a slot file that names them, but no member file, as no stem
  // belongs to them.
  if (leader < 1 || leader > 17) return;
  common::RecordWriter member;
  member.Int(hp).Int(60).Int(ap).Int(20).Int(70).Int(65).Int(10).Int(7);
  member.Str("Short Sword").Str("Leather").Int(exp).Int(level).Int(500).Int(300).Int(4).EndLine();
  folder.Write(CharacterStem(leader) + slot + ".SAV", member.Text());
}

}  // namespace title_test
