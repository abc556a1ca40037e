#include "common/party_pictures.h"

#include <string>

#include "common/cell_grid.h"
#include "common/pictures.h"
#include "common/save_slot_files.h"
#include "common/slot_grid.h"
#include "common/text_record.h"
#include "common/walker.h"
#include "platform/runtime_error.h"

namespace common {

namespace {

using platform::BlockOp;

struct GridPoint {
  int x, y;
};

// The left grid faces right, the right grid faces left.
GridPoint GridPosition(int k, int left) {
  return {SlotX(k, left), SlotY(k)};
}

// Both drawers: the figure of each slot up to the first empty one, a cross over the dead.
void DrawParty(Module& m, int gridLeft, bool facingLeft) {
  m.PartySize = 0;
  ReadPartyLine(m);
  for (int16_t k = 1; k <= 6; ++k) {
    const int16_t character = m.PartyLine[k];
    if (character == 0) return;
    ++m.PartySize;
    const GridPoint at = GridPosition(k, gridLeft);
    const CharacterRecord& record = m.CharacterTable[character];
    // Under the left-facing figures lies the tile, which clears what the cell showed before.
    if (facingLeft) DrawPicture(m, at.x, at.y, m.TileBuffer, BlockOp::Copy);
    LoadPicture(m, Trimmed(facingLeft ? record.LeftPicture : record.RightPicture), m.FigurePicture);
    LoadPicture(m, Trimmed(facingLeft ? record.LeftMask : record.RightMask), m.FigureMask);
    DrawFigure(m, at.x, at.y);
    LoadMember(m, k);
    if (m.LoadedMember.HP <= 0) DrawCross(m, at.x, at.y);
  }
}

bool TakesCellPosition(int cell) {
  return OnTopEdge(cell) || OnBottomEdge(cell) || OnLeftEdge(cell) || OnRightEdge(cell) ||
         cell == 32 || cell == 42;
}

}  // namespace

void DrawFigure(Module& m, int x, int y) {
  DrawPicture(m, x, y, m.FigureMask, BlockOp::And);
  DrawPicture(m, x, y, m.FigurePicture, BlockOp::Or);
}

void DrawCross(Module& m, int x, int y) {
  LoadPicture(m, "Cross.SPR", m.FigurePicture);
  LoadPicture(m, "Cross.MSK", m.FigureMask);
  DrawFigure(m, x, y);
}

void DrawPartyLeft(Module& m) {
  DrawParty(m, 10, false);
}

void DrawPartyRight(Module& m) {
  DrawParty(m, 190, true);
}

void TileMenuBackground(Module& m) {
  LoadPicture(m, "title.SPR", m.FigurePicture);
  for (int y = 10; y <= 160; y += 30)
    for (int x = 10; x <= 280; x += 30) DrawPicture(m, x, y, m.FigurePicture, BlockOp::Copy);
  platform::Display& screen = m.machine.Screen();
  screen.Box(10, 9, 310, 190, 155);
  screen.Box(10, 9, 70, 100, 155);  // the frame of the left party grid
}

void DrawPartyMenuFrame(Module& m) {
  LoadPicture(m, "Title.SPR", m.BackgroundSave);
  for (int y = 40; y <= 70; y += 30)
    for (int x = 115; x <= 175; x += 30) DrawPicture(m, x, y, m.BackgroundSave, BlockOp::Copy);
  m.machine.Screen().Box(115, 40, 205, 100, 155);
}

void LoadFacingSprite(Module& m, int16_t dir) {
  // Only the leader's number is read from the SlotFile.
  RecordReader in(m.machine.Files().Read(SlotFileName(m)));
  m.PartyLine[1] = CheckedCharacterNumber(in.ReadInt16());
  if (dir != 1 && dir != 2) return;
  const CharacterRecord& leader = m.CharacterTable[m.PartyLine[1]];
  LoadPicture(m, Trimmed(dir == 1 ? leader.RightPicture : leader.LeftPicture), m.WalkerPicture);
  LoadPicture(m, Trimmed(dir == 1 ? leader.RightMask : leader.LeftMask), m.WalkerMask);
}

void PlaceWalker(Module& m, Position& walker) {
  if (!IsCell(walker.cell)) throw platform::RuntimeError("Subscript out of range");
  // Border cells and cells 32 and 42 are where a walker arrives from another screen or a door, so
  // it is put on the cell; elsewhere the caller has put it already. A position off the play area
  // (a damaged file) is put on its cell too, so the figure never leaves the screen.
  const bool offPlayArea = walker.x < 10 || walker.x > 280 || walker.y < 10 || walker.y > 160;
  if (TakesCellPosition(walker.cell) || offPlayArea) {
    walker.x = CellX(walker.cell);
    walker.y = CellY(walker.cell);
  }
  DrawWalker(m, walker);
}

}  // namespace common
