#include "dungeon/walk_dungeon.h"

#include <string>

#include "battle/run_battle.h"
#include "common/directions.h"
#include "common/keys.h"
#include "common/party_pictures.h"
#include "common/programs.h"
#include "common/standard_frame.h"
#include "common/walker.h"
#include "dungeon/bosses.h"
#include "dungeon/dungeon_battle.h"
#include "dungeon/dungeon_screen.h"
#include "dungeon/dungeon_tiles.h"
#include "dungeon/party_menu_call.h"
#include "dungeon/scene_requests.h"
#include "dungeon/story_events.h"

namespace dungeon {

namespace {

// The routine of a tile that the walker meets without stepping onto it. Only the Rezmus event
// comes back; the others end the program.
void Meet(Dungeon& d, Step step) {
  switch (step) {
    case Step::ZodiacSecondForm:
      d.SecondForm = 1;
      ZodiacBoss(d);
      break;
    case Step::ZodiacBoss:
      ZodiacBoss(d);
      break;
    case Step::RobotBoss:
      RobotBoss(d);
      break;
    case Step::DragonBoss:
      DragonBoss(d);
      break;
    case Step::ViiraBoss:
      ViiraBoss(d);
      break;
    case Step::AbooEvent:
      AbooEvent(d);
      break;
    case Step::RezmusEvent:
      RezmusEvent(d);
      break;
    case Step::SceneDaithen2:
      TriggerSceneDaithen2(d);
      break;
    case Step::SceneDaithen5:
      TriggerSceneDaithen5(d);
      break;
    case Step::Wall:
    case Step::Floor:
    case Step::Passage:
      break;
  }
}

// True when the walk ends: the screen has changed.
bool Walk(Dungeon& d, Direction dir) {
  common::Position& at = d.Walker;
  const common::Move move = common::MoveOf(dir, at.cell);
  if (move.onEdge) {
    const common::Crossing next = common::CrossingOf(dir, d.DungeonScreen, at.cell, kScreensPerRow);
    // Below the bottom row lies the world: nothing is written, the SlotFile holds the return
    // position already. From screen 90 this leaves too, in place of going to screen 100.
    if (dir == Direction::Down && next.screen > 99) common::StartProgram(d.machine, "Zorv.GAM");
    // Past the grid's outer edge lies no screen: that step is refused. The row wrap stays
    // (right from the last column leads into the next row).
    if (!IsDungeonScreen(next.screen)) return false;
    at.cell = next.cell;
    d.DungeonScreen = next.screen;
    return true;
  }
  const TileStep tile = DungeonTileSet(d.CellTable[move.target], dir);
  switch (tile.step) {
    case Step::Wall:
      return false;
    case Step::Passage:
      // A passage that would lead off the grid is a wall.
      if (!IsDungeonScreen(d.DungeonScreen + tile.screenShift)) return false;
      break;
    case Step::Floor:
      break;
    default:
      // The walker keeps its cell; the routine runs from where it stands.
      Meet(d, tile.step);
      return false;
  }
  common::WalkOnto(d, at, dir, move);
  if (tile.step == Step::Passage) {
    // The same cell of the next screen: x and y stay as they are.
    d.DungeonScreen = static_cast<int16_t>(d.DungeonScreen + tile.screenShift);
    return true;
  }
  // The battle draws the screen, the walker and the dungeon's name again where they stood.
  battle::EncounterCheck(d, d.Battle, DungeonGround(d));
  return false;
}

void UsePartyMenu(Dungeon& d) {
  // The menu leaves its picture behind; every entry but CANCEL opens it again over the screen.
  do {
    OpenPartyMenu(d);
    d.machine.Screen().Clear();
    common::DrawStandardFrame(d);
    DrawDungeonName(d);
    LoadDungeonScreen(d);
  } while (d.MenuChoice != kPartyMenuCancel);
  common::DrawWalker(d, d.Walker);
}

}  // namespace

void WalkDungeon(Dungeon& d) {
  d.WalkLoop = 1;
  common::PlaceWalker(d, d.Walker);
  for (;;) {
    const std::string key = common::ReadUpperKey(d.machine);
    if (const auto dir = common::DirectionOfKey(key)) {
      if (Walk(d, *dir)) return;
    } else if (key == common::kSpaceKey) {
      UsePartyMenu(d);
    }
  }
}

}  // namespace dungeon
