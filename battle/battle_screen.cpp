/*
 * Draws the battle screen and works out where its parts lie: the picture cells and the panel cells
 * below them come from the same slot column and row. DrawBattleScreen builds the whole picture in
 * layers, while the choosers and the command menu redraw parts of it through the smaller routines.
 * CaptureCell and RestoreCell share the one buffer BackgroundSave, so a cell has to be restored
 * before another is captured, or its pixels are lost.
 */
#include "battle/battle_screen.h"

#include "battle/status_panel.h"
#include "common/party_pictures.h"
#include "common/pictures.h"
#include "common/screen_maps.h"
#include "common/slot_grid.h"

namespace battle {

namespace {

using platform::BlockOp;

using common::SlotColumn;
using common::SlotRow;

// The command column's six "title.SPR" tiles.
void DrawCommandTiles(common::Module& m) {
  // FigurePicture doubles as the tile buffer here, so a figure it held has to be loaded again
  // before DrawFigure.
  common::LoadPicture(m, "title.SPR", m.FigurePicture);
  for (int16_t y = 100; y <= 160; y = static_cast<int16_t>(y + 30))
    for (int16_t x = 130; x <= 160; x = static_cast<int16_t>(x + 30))
      common::DrawPicture(m, x, y, m.FigurePicture, BlockOp::Copy);
}

}  // namespace

Point EnemyCell(int k) {
  return {common::SlotX(k, 70), common::SlotY(k)};
}

Point MemberCell(int k) {
  return {common::SlotX(k, 190), common::SlotY(k)};
}

// The panel's right and bottom cells end on its outline, one pixel short of the 60 x 30 step.
Rect EnemyPanelCell(int k) {
  const int16_t x1 = static_cast<int16_t>(10 + 60 * SlotColumn(k));
  const int16_t y1 = static_cast<int16_t>(100 + 30 * SlotRow(k));
  return {x1, y1, static_cast<int16_t>(x1 + 60),
          static_cast<int16_t>(SlotRow(k) == 2 ? 189 : y1 + 30)};
}

// Column 1, row 2 gives (250, 160) to (309, 189), where the plain step would end at (310, 190).
Rect MemberPanelCell(int k) {
  const int16_t x1 = static_cast<int16_t>(190 + 60 * SlotColumn(k));
  const int16_t y1 = static_cast<int16_t>(100 + 30 * SlotRow(k));
  return {x1, y1, static_cast<int16_t>(SlotColumn(k) == 1 ? 309 : x1 + 60),
          static_cast<int16_t>(SlotRow(k) == 2 ? 189 : y1 + 30)};
}

int16_t AllEnemiesDead(const BattleState& b) {
  for (int k = 1; k <= 6; ++k)
    if (b.EnemyAlive[k] != 0) return 0;
  return 1;
}

void DrawPanelGrid(common::Module& m) {
  platform::Display& screen = m.machine.Screen();
  for (int x : {70, 130, 190, 250}) screen.Line(x, 100, x, 189, kPanelColour);
  for (int y : {130, 160}) {
    screen.Line(10, y, 130, y, kPanelColour);
    screen.Line(190, y, 309, y, kPanelColour);
  }
  screen.Line(130, 111, 190, 111, kPanelColour);
  screen.Box(10, 100, 309, 189, kPanelColour);
}

void ClearNameCell(common::Module& m) {
  // The fill spreads until it meets kPanelColour, so the lines around the name cell must already
  // be on screen and unbroken.
  m.machine.Screen().FloodFill(133, 103, 0, kPanelColour);
}

void DrawCommandPanel(common::Module& m) {
  // The tiles paint over the column's lines, so the grid follows them, and the name cell is
  // cleared last because its fill needs that grid as a border.
  DrawCommandTiles(m);
  DrawPanelGrid(m);
  ClearNameCell(m);
}

void DrawEnemies(common::Module& m, const BattleState& b) {
  for (int k = 1; k <= 6; ++k) {
    if (b.EnemyAlive[k] != 1) continue;
    const Point at = EnemyCell(k);
    // AND with the mask cuts the enemy's shape out of the backdrop, then OR sets the picture into
    // the gap; the order matters.
    common::DrawPicture(m, at.x, at.y, m.EnemyMask, BlockOp::And);
    common::DrawPicture(m, at.x, at.y, m.EnemyPicture, BlockOp::Or);
  }
}

void FrameCell(common::Module& m, Point cell, int16_t colour) {
  m.machine.Screen().Box(cell.x, cell.y, cell.x + 30, cell.y + 30, colour);
}

void CaptureCell(common::Module& m, Point cell) {
  common::CapturePicture(m, cell.x, cell.y, cell.x + 30, cell.y + 30, m.BackgroundSave);
}

void RestoreCell(common::Module& m, Point cell) {
  common::DrawPicture(m, cell.x, cell.y, m.BackgroundSave, BlockOp::Copy);
}

void DrawFigure(common::Module& m, Point at) {
  common::DrawFigure(m, at.x, at.y);
}

void SetEffectPosition(common::Module& m, Point at) {
  m.EffectPosition.x = at.x;
  m.EffectPosition.y = at.y;
}

Point EffectPoint(const common::Module& m) {
  return {m.EffectPosition.x, m.EffectPosition.y};
}

void DrawBattleScreen(common::Module& m, BattleState& b, const BattleGround& ground) {
  common::LoadTile(m, m.CellTable[ground.walker.cell], ground.form.tileList);
  for (int y = 10; y <= 70; y += 30)
    for (int x = 10; x <= 280; x += 30) common::DrawPicture(m, x, y, m.TileBuffer, BlockOp::Copy);
  platform::Display& screen = m.machine.Screen();
  screen.Box(10, 100, 309, 189, kPanelColour);
  // This fill comes before the grid, whose lines have its border colour and would hold it inside
  // the command column.
  screen.FloodFill(150, 160, 0, kPanelColour);
  DrawCommandTiles(m);
  DrawPanelGrid(m);
  DrawEnemies(m, b);
  common::DrawPartyRight(m);
  StatusPanel(m, b);
}

}  // namespace battle
