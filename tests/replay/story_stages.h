// The story's order, as the gates of the world open the dungeons one after the other: which
// dungeon, what the hero meets there, the scene it leads to, where the story stands afterwards,
// and how strong the player makes the hero before he goes in.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "dungeon/dungeon_tiles.h"

namespace replay {

struct StoryStage {
  const char* dungeon;
  dungeon::Step meet;
  const char* scene;  // the cut scene asked for, "" when the event itself goes back to the world
  int16_t sceneNumber;
  std::array<int16_t, 8> after;  // the story's progress once the stage is done
  int16_t level;                 // the hero's level the player grows to first
  int32_t gold;                  // and the gold he saves up (the price of Rezmus' deal)
};

std::span<const StoryStage> StoryStages();

// The routines that are a boss's fight.
bool IsBoss(dungeon::Step routine);

}  // namespace replay
