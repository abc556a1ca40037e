#include "cutscene/scene_stages.h"

#include <cstdio>
#include <string>

#include "common/cell_grid.h"
#include "common/party_pictures.h"
#include "common/pictures.h"
#include "common/save_slot_files.h"
#include "common/screen_maps.h"
#include "common/text.h"
#include "common/text_record.h"

namespace cutscene {

namespace {

using platform::BlockOp;

constexpr std::string_view kDungeonTileList = "TypeD.Grd";
// Where the one the party met stands: across the screen from the party, as an enemy in battle.
constexpr int kFigureX = 70, kFigureY = 40;
// A walker in the middle row keeps the panel at the bottom of the screen, under the figures.
constexpr int16_t kPanelAtBottom = 70;
// A walker in the top rows opens the panel in the middle of the screen.
constexpr int16_t kPanelInMiddle = 10;
constexpr int kClosingY = 30, kClosingSpacing = 36;

// "TownName.Dat" in its dungeon form: DungeonName, ScreenPrefix (and the level, not needed here).
void ReadDungeonRequest(CutScene& c) {
  common::RecordReader in(c.machine.Files().Read("TownName.Dat"));
  c.DungeonName = in.ReadString();
  c.ScreenPrefix = in.ReadString();
}

// The floor the party stood on when it came in: every dungeon walk begins on cell 54 of screen
// 95, the MapFile ScreenPrefix + "94.MAP", so that cell is always one the party can stand on.
int16_t EntranceFloor(CutScene& c) {
  common::RecordReader map(c.machine.Files().Read(c.ScreenPrefix + "94.MAP"));
  int16_t code = 0;
  for (int cell = 0; cell <= 54; ++cell) code = map.ReadInt16();
  return code;
}

void DrawFloor(CutScene& c, int16_t floor) {
  common::LoadTile(c, floor, kDungeonTileList);
  for (int cell = 0; cell < 60; ++cell)
    common::DrawPicture(c, common::CellX(cell), common::CellY(cell), c.TileBuffer, BlockOp::Copy);
}

}  // namespace

int16_t DrawDungeonStage(CutScene& c, int16_t figure) {
  ReadDungeonRequest(c);
  const int16_t floor = EntranceFloor(c);
  DrawFloor(c, floor);
  // Named on the frame as the dungeon's own screens name it.
  common::DrawText(c, c.DungeonName, 110, 1, 8, 0, 30, 0, 0);
  if (figure != 0) {
    common::LoadTile(c, figure, kDungeonTileList);
    common::DrawPicture(c, kFigureX, kFigureY, c.TileBuffer, BlockOp::Copy);
  }
  // The party faces it from the right; the floor tile is what each figure is drawn over.
  common::LoadTile(c, floor, kDungeonTileList);
  common::DrawPartyRight(c);
  return kPanelAtBottom;
}

int16_t DrawWorldStage(CutScene& c) {
  char name[16];
  std::snprintf(name, sizeof name, "WORLD%03d.MAP", c.WorldPosition.sector - 1);
  common::LoadScreen(c, name);
  const std::string stem = common::Trimmed(c.CharacterTable[c.PartyLine[1]].Stem);
  common::LoadPicture(c, stem + ".SPR", c.WalkerPicture);
  common::LoadPicture(c, stem + ".MSK", c.WalkerMask);
  common::PlaceWalker(c, c.WorldPosition);
  return c.WorldPosition.y;
}

int16_t DrawClosingStage(CutScene& c) {
  common::ReadPartyLine(c);
  int members = 0;
  while (members < 6 && c.PartyLine[members + 1] != 0) ++members;
  int x = (320 - (kClosingSpacing * (members - 1) + 31)) / 2;
  for (int k = 1; k <= members; ++k, x += kClosingSpacing) {
    const std::string stem = common::Trimmed(c.CharacterTable[c.PartyLine[k]].Stem);
    common::LoadPicture(c, stem + ".SPR", c.FigurePicture);
    common::LoadPicture(c, stem + ".MSK", c.FigureMask);
    common::DrawPicture(c, x, kClosingY, c.FigureMask, BlockOp::And);
    common::DrawPicture(c, x, kClosingY, c.FigurePicture, BlockOp::Or);
  }
  return kPanelInMiddle;
}

}  // namespace cutscene
