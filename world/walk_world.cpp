#include "world/walk_world.h"

#include <string>

#include "battle/run_battle.h"
#include "common/cell_grid.h"
#include "common/keys.h"
#include "common/party_pictures.h"
#include "common/pictures.h"
#include "common/screen_maps.h"
#include "common/standard_frame.h"
#include "common/walker.h"
#include "world/dungeon_entrance.h"
#include "world/entrances.h"
#include "world/party_menu_call.h"

namespace world {

namespace {

enum class Direction { Up, Right, Down, Left };

struct Move {
  bool onEdge;        // the walker stands on the screen's edge in this direction
  int16_t cellShift;  // the step onto the neighbouring cell
  int16_t edgeCell;   // the cell on the far side of the next sector
  int16_t sectorShift;
  int dx, dy;
};

Move MoveOf(Direction d, int16_t cell) {
  switch (d) {
    case Direction::Up:
      return {common::OnTopEdge(cell), -10, static_cast<int16_t>(cell + 50), -14, 0, -1};
    case Direction::Right:
      return {common::OnRightEdge(cell), 1, static_cast<int16_t>(cell - 9), 1, 1, 0};
    case Direction::Down:
      return {common::OnBottomEdge(cell), 10, static_cast<int16_t>(cell - 50), 14, 0, 1};
    case Direction::Left:
      return {common::OnLeftEdge(cell), -1, static_cast<int16_t>(cell + 9), -1, -1, 0};
  }
  return {};
}

// True when an entrance ran: the walk then ends and the sector is drawn again.
bool ArriveOnCell(World& w) {
  switch (ClassOfTile(w.CellTable[w.WorldPosition.cell])) {
    case TileClass::Dungeon:
      EnterDungeon(w);
      return true;
    case TileClass::Harbour:
      EnterHarbour(w);
      return true;
    case TileClass::Manor:
      EnterManor(w);
      return true;
    case TileClass::Town:
      EnterTown(w);
      return true;
    default:
      // The battle draws the sector and the walker again where they stood.
      battle::EncounterCheck(w, w.Battle, {battle::WorldForm(), w.CurrentMapFile, w.WorldPosition});
      return false;
  }
}

// True when the walk ends (the sector changed or an entrance ran).
bool Walk(World& w, Direction d) {
  common::Position& at = w.WorldPosition;
  const Move move = MoveOf(d, at.cell);
  if (move.onEdge) {
    // The row wrap stays (right from the last column leads into the next row), but past the
    // world's outer edge lies no sector: that step is refused.
    const int next = at.sector + move.sectorShift;
    if (next < kFirstSector || next > kLastSector) return false;
    at.cell = move.edgeCell;
    at.sector = static_cast<int16_t>(next);
    return true;
  }
  const int16_t target = static_cast<int16_t>(at.cell + move.cellShift);
  if (ClassOfTile(w.CellTable[target]) == TileClass::Blocked) return false;
  at.cell = target;
  // Up and down keep the picture of the last step to the side.
  if (d == Direction::Right) common::LoadFacingSprite(w, 1);
  if (d == Direction::Left) common::LoadFacingSprite(w, 2);
  common::StepWalker(w, at, move.dx, move.dy);
  return ArriveOnCell(w);
}

void UsePartyMenu(World& w) {
  // The menu leaves its picture behind; every entry but CANCEL opens it again over the map.
  do {
    OpenPartyMenu(w);
    w.machine.Screen().Clear();
    common::DrawStandardFrame(w);
    common::LoadScreen(w, w.CurrentMapFile);
  } while (w.MenuChoice != kPartyMenuCancel);
  common::DrawWalker(w, w.WorldPosition);
}

}  // namespace

TileClass ClassOfTile(int16_t code) {
  if (code == 4 || (code >= 10 && code <= 34)) return TileClass::Blocked;
  if (code >= 56 && code <= 68) return TileClass::Dungeon;
  if (code >= 53 && code <= 55) return TileClass::Harbour;
  if ((code >= 44 && code <= 52) || code == 69) return TileClass::Manor;
  if (code >= 35 && code <= 43) return TileClass::Town;
  return TileClass::Plain;
}

void WalkWorld(World& w) {
  w.WalkLoop = 1;
  common::PlaceWalker(w, w.WorldPosition);
  for (;;) {
    const std::string key = common::ReadUpperKey(w.machine);
    if (key == common::kUpKey) {
      if (Walk(w, Direction::Up)) return;
    } else if (key == common::kRightKey) {
      if (Walk(w, Direction::Right)) return;
    } else if (key == common::kDownKey) {
      if (Walk(w, Direction::Down)) return;
    } else if (key == common::kLeftKey) {
      if (Walk(w, Direction::Left)) return;
    } else if (key == common::kSpaceKey) {
      UsePartyMenu(w);
    }
  }
}

}  // namespace world
