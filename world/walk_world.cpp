#include "world/walk_world.h"

#include <string>

#include "battle/run_battle.h"
#include "common/directions.h"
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

using common::Direction;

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
  const common::Move move = common::MoveOf(d, at.cell);
  if (move.onEdge) {
    // The row wrap stays (right from the last column leads into the next row), but past the
    // world's outer edge lies no sector: that step is refused.
    const common::Crossing next = common::CrossingOf(d, at.sector, at.cell, kSectorsPerRow);
    if (next.screen < kFirstSector || next.screen > kLastSector) return false;
    at.cell = next.cell;
    at.sector = next.screen;
    return true;
  }
  if (ClassOfTile(w.CellTable[move.target]) == TileClass::Blocked) return false;
  common::WalkOnto(w, at, d, move);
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
    if (const auto d = common::DirectionOfKey(key)) {
      if (Walk(w, *d)) return;
    } else if (key == common::kSpaceKey) {
      UsePartyMenu(w);
    }
  }
}

}  // namespace world
