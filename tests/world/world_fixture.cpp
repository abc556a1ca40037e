#include "tests/world/world_fixture.h"

#include <filesystem>

#include "common/cell_grid.h"
#include "common/character_table.h"
#include "common/delay.h"
#include "common/party_pictures.h"
#include "common/pictures.h"
#include "common/programs.h"
#include "common/save_slot_files.h"
#include "common/screen_maps.h"
#include "common/standard_frame.h"
#include "common/text_record.h"
#include "common/walker.h"
#include "tests/support/battle_files.h"
#include "tests/support/picture_files.h"
#include "tests/support/program_left_out.h"
#include "tests/support/slot_files.h"
#include "world/world_main.h"

namespace world_test {

namespace {

using testing_support::FigureMask;
using testing_support::FigurePicture;
using testing_support::TilePicture;

// The first name matters beyond display: the story values are kept in Daithen1.SAV, whoever leads
// the party.
std::string CharacterName(int k) {
  if (k == 1) return "Daithen";
  if (k == 2) return "Elk";
  if (k == 3) return "Shiera";
  return "Hero" + std::to_string(k);
}

// Names both a character's front picture and its save file. With slot number 1 added, character 2
// is saved in Stem21.SAV.
std::string Stem(int k) {
  return "Stem" + std::to_string(k);
}

void WritePosition(common::RecordWriter& out, const common::Position& at) {
  out.Int(at.sector).Int(at.cell).Int(at.x).Int(at.y);
}

// Far from every test's places: sector 200, which no test draws.
common::Position Elsewhere(int i) {
  // The remainder keeps the cell within 0..59, the cells of one screen.
  return At(200, static_cast<int16_t>(i % 60));
}

}  // namespace

// The corner is worked out from the cell, so the four numbers of a position always agree: cell 22
// gives x = 70, y = 70.
common::Position At(int16_t sector, int16_t cell) {
  return {sector, cell, common::CellX(cell), common::CellY(cell)};
}

WorldTest::WorldTest() {
  // The characters, column by column.
  common::RecordWriter table;
  // The table is stored by field, not by character: the first line has all 17 names, the next all
  // right-facing pictures, and so on for six lines.
  for (int field = 0; field < 6; ++field) {
    for (int k = 1; k <= 17; ++k) {
      const std::string n = std::to_string(k);
      const std::string items[] = {CharacterName(k), "R" + n + ".SPR", "R" + n + ".MSK",
                                   "L" + n + ".SPR", "L" + n + ".MSK", Stem(k)};
      table.Str(items[field]);
    }
    table.EndLine();
  }
  Write("Init.DAT", table.Text());
  for (int k = 1; k <= 17; ++k) {
    const std::string n = std::to_string(k);
    // Front, right and left figures have different colours, so a test can tell which way the
    // walker faces from one point.
    Write(Stem(k) + ".SPR", FigurePicture(kFrontColour));
    Write(Stem(k) + ".MSK", FigureMask());
    Write("R" + n + ".SPR", FigurePicture(kRightColour));
    Write("R" + n + ".MSK", FigureMask());
    Write("L" + n + ".SPR", FigurePicture(kLeftColour));
    Write("L" + n + ".MSK", FigureMask());
  }
  // The tile list: code k is "T<k>.SPR", a square of its own colour.
  std::string list;
  for (int k = 1; k <= 69; ++k) {
    list += "T" + std::to_string(k) + ".SPR\r\n";
    Write("T" + std::to_string(k) + ".SPR", TilePicture(TileColour(static_cast<int16_t>(k))));
  }
  Write("TypeO.Grd", list);
  Write("Title.SPR", TilePicture(kPanelColour));
  Write("Game.Pal", std::string(768, '\x20'));
  Write("Boat.Spr", FigurePicture(60));
  Write("Boat.Msk", FigureMask());
  // One kind of enemy on every ground.
  testing_support::WriteFeebleEnemies(
      folder, {"grasenem.ene", "destenem.ene", "grdsenem.ene", "snowenem.ene", "grsnenem.ene"}, 60,
      kEnemyColour);
  // The files are empty because the code that runs for each name comes from the table in
  // RunAsWorld.
  for (std::string_view program : {"Zorv.GAM", "Town.GAM", "Home.GAM", "Cave.GAM", "CutScene.GAM"})
    Write(program, "");
  // Starts from a new game's story and from records far away from the tests' tiles; a test's own
  // call overwrites the file in question.
  WriteStoryValues({0, 0, 0, 0, 0, 0, 0, 0});
  WriteTowns({});
  WriteManors({});
  WriteHarbours({});
  WriteDungeons({});
}

void WorldTest::WriteSlot(const std::vector<Member>& party, common::Position at) {
  std::vector<int16_t> line;
  // The slot lists characters in party order, so the first one given is the leader.
  for (const Member& member : party) line.push_back(member.character);
  testing_support::WriteSlot(folder, 1, line, at);
  for (const Member& member : party) {
    common::RecordWriter out;
    out.Int(40)
        .Int(60)
        .Int(5)
        .Int(10)
        .Int(7)
        .Int(8)
        .Int(9)
        .Int(6)
        .Str("Short Sword")
        .Str("Leather");
    // Gold is the only value here that a test can choose; the other numbers are the same for all
    // members.
    out.Int(150).Int(2).Int(member.gold).Int(300).Int(4).EndLine();
    // The file belongs to the character and not to the place in the party, so changing the order
    // keeps the same file names.
    Write(Stem(member.character) + "1.SAV", out.Text());
  }
  testing_support::WriteItems(folder, testing_support::kNumberedItems,
                              {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
}

void WorldTest::WriteSector(int16_t sector, const Cells& cells) {
  char name[16];
  // Map files are numbered from 0 and sectors from 1, so sector 30 is read from WORLD029.MAP.
  std::snprintf(name, sizeof name, "WORLD%03d.MAP", sector - 1);
  Write(name, testing_support::ScreenMapFile(cells));
}

void WorldTest::WriteStoryValues(std::array<int16_t, 8> sv) {
  common::RecordWriter out;
  for (int16_t value : sv) out.Int(value);
  // The name is fixed to slot 1, the same slot that WriteSlot writes.
  Write("Daithen1.SAV", out.EndLine().Text());
}

void WorldTest::WriteTowns(const std::vector<std::pair<common::Position, std::string>>& towns) {
  common::RecordWriter out;
  // The file has 11 records however many towns are given: the given ones come first, fillers make
  // up the rest, and towns beyond the eleventh would be dropped.
  for (int i = 0; i < 11; ++i) {
    const bool given = i < static_cast<int>(towns.size());
    out.Str("T" + std::to_string(i));
    WritePosition(out, given ? towns[i].first : Elsewhere(i));
    out.Str(given ? towns[i].second : "Nowhere" + std::to_string(i)).EndLine();
  }
  Write("Town.DAT", out.Text());
}

void WorldTest::WriteManors(const std::vector<Manor>& manors) {
  common::RecordWriter out;
  for (int i = 0; i < 17; ++i) {
    const bool given = i < static_cast<int>(manors.size());
    out.Str("M" + std::to_string(i));
    WritePosition(out, given ? manors[i].at : Elsewhere(i));
    out.Str(given ? manors[i].castleName : "Far Hall");
    // Characters count from 1, so owner 0 gives a filler castle to nobody and a search by leader
    // cannot stop on it.
    out.Int(given ? manors[i].owner : 0).Str(given ? manors[i].stem : "Far").EndLine();
  }
  Write("Manor.DAT", out.Text());
}

void WorldTest::WriteHarbours(const std::vector<Harbour>& harbours) {
  common::RecordWriter out;
  for (int i = 0; i < 16; ++i) {
    const bool given = i < static_cast<int>(harbours.size());
    out.Str(given ? harbours[i].id : "F" + std::to_string(i));
    WritePosition(out, given ? harbours[i].at : Elsewhere(i));
    WritePosition(out, given ? harbours[i].destination : Elsewhere(i + 1));
    out.Str(given ? harbours[i].destinationName : "Far Port").EndLine();
    // Only the given harbours get a picture, as the fillers are never entered. Its colour, 61,
    // differs from the boat's 60, so both can be recognised when one is drawn over the other.
    if (given) Write("Harbour" + harbours[i].id + ".Spr", TilePicture(61));
  }
  Write("Harbour.dat", out.Text());
}

void WorldTest::WriteDungeons(const std::vector<Dungeon>& dungeons) {
  common::RecordWriter out;
  // Unlike the other tables, this one begins with its number of records, which must match the loop
  // below.
  out.Int(13).EndLine();
  for (int i = 0; i < 13; ++i) {
    // With 18 as the required leader any leader may enter, and the name "Far Cave" has no story
    // gate.
    const Dungeon filler{"Far Cave", Elsewhere(i), Elsewhere(i + 1), "FAR", 1, 18};
    const Dungeon& d = i < static_cast<int>(dungeons.size()) ? dungeons[i] : filler;
    out.Str("D" + std::to_string(i)).Str(d.name);
    WritePosition(out, d.entrance);
    WritePosition(out, d.back);
    out.Str(d.prefix).Int(d.level).Int(d.required).EndLine();
  }
  Write("Cave.DAT", out.Text());
}

bool WorldTest::Has(std::string_view name) const {
  return std::filesystem::exists(folder.Path() / std::string(name));
}

world::World& WorldTest::Start(std::string_view keys, double clock) {
  // The old World works on the machine of the previous start, so it goes before StartMachine sets
  // up the next one. A reference returned by an earlier Start is therefore dead after this line.
  world_.reset();
  platform::Machine& machine = StartMachine(keys, clock);
  machine.SetGraphicsMode();
  world_ = std::make_unique<world::World>(machine);
  return *world_;
}

int WorldTest::RunAsWorld(void (*program)(platform::Machine&), std::string_view keys) {
  // Used for the machine and its key script; the program gets only the machine, not the World made
  // here.
  Start(keys);
  const common::Program programs[] = {
      {"Zorv.GAM", "ZORV", program},
      {"Town.GAM", "TOWN", &testing_support::ProgramLeftOut},
      {"Home.GAM", "HOME", &testing_support::ProgramLeftOut},
      {"Cave.GAM", "CAVE", &testing_support::ProgramLeftOut},
      {"CutScene.GAM", "CUTSCENE", &testing_support::ProgramLeftOut},
  };
  return common::RunGame(Machine(), programs, "Zorv.GAM");
}

bool WorldTest::PanelLine(const world::World& w, int line, std::string_view text, int colour) {
  return ShowsText(text, 12, w.PanelTop + 2 + 10 * line, colour);
}

void PrepareWalk(world::World& w) {
  common::LoadCharacterTable(w);
  // The slot comes after the character table and before the walker's picture, because the picture
  // depends on who leads the party.
  common::LoadGame(w);
  common::LoadFrontWalker(w);
  common::Delay(w, 0);
  common::DrawStandardFrame(w);
  world::LoadWorldTables(w);
  world::SetWorldScreen(w);
  // Comes last because it needs w.CurrentMapFile for the loaded position. The walker is not drawn
  // here; tests that need it on the screen call PlaceWalker themselves.
  common::LoadScreen(w, w.CurrentMapFile);
}

}  // namespace world_test
