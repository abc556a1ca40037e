// What a TileCode of a dungeon screen means to the walker, by the direction of the step onto it:
// a wall, floor, a passage to a neighbouring screen, or one of the dungeon's story events, bosses
// and scenes, which some tiles start only when they are met from one side.
#pragma once

#include <cstdint>

#include "common/directions.h"

namespace dungeon {

using common::Direction;

enum class Step {
  Wall,
  Floor,
  Passage,
  ZodiacBoss,
  ZodiacSecondForm,
  RobotBoss,
  DragonBoss,
  ViiraBoss,
  AbooEvent,
  RezmusEvent,
  SceneDaithen2,
  SceneDaithen5,
};

struct TileStep {
  Step step = Step::Floor;
  int16_t screenShift = 0;  // a passage: the screen it leads to, from the screen it lies on
};

TileStep DungeonTileSet(int16_t code, Direction d);

}  // namespace dungeon
