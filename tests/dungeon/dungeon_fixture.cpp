/*
 * Writes a complete small game folder and drives the dungeon program on it with scripted keys. The
 * constructor lays down default files, and the Write helpers replace single ones before a test
 * starts the machine. From there a test takes one of two ways: WalkerOn prepares a state that the
 * test passes to a routine and then inspects, while RunAsCave runs a whole program from a table,
 * where hand-overs to other names end in ProgramLeftOut.
 */
#include "tests/dungeon/dungeon_fixture.h"

#include <algorithm>
#include <cstdio>

#include "common/cell_grid.h"
#include "common/character_table.h"
#include "common/delay.h"
#include "common/pictures.h"
#include "common/programs.h"
#include "common/save_slot_files.h"
#include "common/standard_frame.h"
#include "common/text_record.h"
#include "common/walker.h"
#include "dungeon/program.h"
#include "tests/common/game_fixture.h"
#include "tests/support/battle_files.h"
#include "tests/support/picture_files.h"
#include "tests/support/program_left_out.h"
#include "tests/support/slot_files.h"

namespace dungeon_test {

namespace {

// The scene texts the dungeons show, with the pages they show.
constexpr std::pair<std::string_view, int> kSceneTexts[] = {
    {"Aboo", 9},   {"Aboo2", 3}, {"Aboo3", 10}, {"Rezmus1", 1}, {"Rezmus2", 4}, {"Rezmus3", 1},
    {"Dragon", 7}, {"Robot", 7}, {"Viira", 7},  {"Zodiac", 3},  {"Zodiac5", 3},
};

}  // namespace

common::Position OnCell(int16_t cell) {
  return {0, cell, common::CellX(cell), common::CellY(cell)};
}

// Adds one entry per frame, so tests can count back from the end: the last 64 entries are a fade's
// 64 frames.
void FadeRecorder::ShowFrame(platform::MachineState& state) {
  HeadlessBackend::ShowFrame(state);
  int most = 0;
  for (const platform::PaletteEntry& entry : state.display.Palette())
    most = std::max({most, int{entry.red}, int{entry.green}, int{entry.blue}});
  brightest.push_back(most);
}

DungeonTest::DungeonTest() {
  Write("Init.DAT", fixture::CharacterTableFile());
  fixture::WriteCharacterFigures(folder, kFrontColour, kRightColour, kLeftColour);
  std::string tiles;
  // The list's k-th name belongs to code k. The colours run from 101 to 169, clear of the figures'
  // 250 to 252, so one pixel tells tile from walker.
  for (int k = 1; k <= 69; ++k) {
    tiles += "D" + std::to_string(k) + ".SPR\r\n";
    Write("D" + std::to_string(k) + ".SPR", testing_support::TilePicture(TileColour(k)));
  }
  Write("TypeD.Grd", tiles);
  Write("Title.SPR", testing_support::TilePicture(kPanelColour));
  // 256 colours of three components each make 768 bytes.
  Write("Game.Pal", std::string(768, static_cast<char>(kPaletteValue)));
  common::RecordWriter request;
  Write("TownName.Dat", request.Str(kDungeonName).Str(kPrefix).Int(kLevel).EndLine().Text());
  for (const auto& [stem, pages] : kSceneTexts) WriteText(stem, pages);
  // The files are empty because the code run under each name comes from the table in RunAsCave.
  for (std::string_view program : {"Zorv.GAM", "Home.GAM", "Cave.GAM", "CutScene.GAM"})
    Write(program, "");
  // A request that none of the tested tiles makes, so a test can see whether the program wrote its
  // own.
  Write("CutScene.Dat", "\"Daithen9\",9\r\n");
  testing_support::WriteFeebleEnemies(folder, {"Dungenem.ene"}, 40, kEnemyColour);
  WriteSlot({1});
  WriteStoryValues({0, 0, 0, 0, 0, 0, 0, 0});
  // The entrance screen: a hall of floor.
  WriteScreen(dungeon::kEntranceScreen, ScreenOf(kFloor));
}

void DungeonTest::WriteSlot(std::vector<int16_t> party, int32_t leaderGold) const {
  // The world's return position of the dungeon.
  testing_support::WriteSlot(folder, 1, party, {47, 57, 220, 160});
  // The file name joins the character's number and the slot's: party {1, 2} gives "Stem11.SAV" and
  // "Stem21.SAV". Only the first member gets leaderGold.
  for (size_t k = 0; k < party.size(); ++k) {
    common::RecordWriter member;
    member.Int(40).Int(60).Int(5).Int(10).Int(7).Int(8).Int(9).Int(6);
    member.Str("Short Sword").Str("Leather").Int(150).Int(2);
    member.Int(k == 0 ? leaderGold : 100).Int(300).Int(4).EndLine();
    Write("Stem" + std::to_string(party[k]) + "1.SAV", member.Text());
  }
  testing_support::WriteItems(folder, testing_support::kNumberedItems,
                              {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
}

void DungeonTest::WriteScreen(int16_t screen, const Cells& cells) const {
  char name[16];
  // Files count from 0 and screens from 1: screen 95 is "TC94.MAP" and screen 100 "TC99.MAP".
  std::snprintf(name, sizeof name, "%s%02d.MAP", kPrefix.data(), screen - 1);
  Write(name, testing_support::ScreenMapFile(cells));
}

void DungeonTest::WriteStoryValues(std::array<int16_t, 8> sv) const {
  common::RecordWriter out;
  for (int16_t value : sv) out.Int(value);
  Write("Daithen1.SAV", out.EndLine().Text());
}

dungeon::Dungeon& DungeonTest::Start(std::string_view keys) {
  // The old state refers to the previous machine, so it goes before that machine is replaced.
  // References from an earlier Start or WalkerOn are dead after this.
  dungeon_.reset();
  platform::Machine& machine = StartMachine(keys);
  machine.SetGraphicsMode();
  dungeon_ = std::make_unique<dungeon::Dungeon>(machine);
  return *dungeon_;
}

dungeon::Dungeon& DungeonTest::WalkerOn(int16_t screen, int16_t cell, std::string_view keys) {
  dungeon::Dungeon& d = Start(keys);
  PrepareWalk(d, screen, cell);
  return d;
}

Outcome DungeonTest::Walks(dungeon::Dungeon& d) {
  return Runs([&d] { dungeon::WalkDungeon(d); });
}

// The exit code is 1 when the run ends at a left-out program and 3 when the keys run out.
int DungeonTest::RunAsCave(void (*program)(platform::Machine&), std::string_view keys) {
  Start(keys);
  const common::Program programs[] = {
      {"Cave.GAM", "CAVE", program},
      {"Zorv.GAM", "ZORV", &testing_support::ProgramLeftOut},
      {"Home.GAM", "HOME", &testing_support::ProgramLeftOut},
      {"CutScene.GAM", "CUTSCENE", &testing_support::ProgramLeftOut},
  };
  return common::RunGame(Machine(), programs, "Cave.GAM");
}

int DungeonTest::RunCave(std::string_view keys) {
  return RunAsCave(&dungeon::Run, keys);
}

bool DungeonTest::PanelLine(const dungeon::Dungeon& d, int line, std::string_view text,
                            int colour) const {
  return ShowsText(text, 12, d.PanelTop + 2 + 10 * line, colour);
}

void PrepareWalk(dungeon::Dungeon& d, int16_t screen, int16_t cell) {
  // DungeonSetup fills the table of screen names, and SetDungeonScreen picks the map file from it
  // by DungeonScreen, so both must precede LoadDungeonScreen.
  dungeon::DungeonSetup(d);
  common::LoadGame(d);
  common::LoadPalette(d, "Game.Pal");
  common::LoadFrontWalker(d);
  common::Delay(d, 0);
  common::DrawStandardFrame(d);
  d.DungeonScreen = screen;
  d.Walker = OnCell(cell);
  dungeon::SetDungeonScreen(d);
  dungeon::LoadDungeonScreen(d);
}

}  // namespace dungeon_test
