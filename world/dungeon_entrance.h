// The dungeon entrances of the world. Each dungeon has a gate that the story's progress opens and
// closes again; two records are passages that move the party within the world.
#pragma once

#include <string_view>

#include "world/world_state.h"

namespace world {

// True when the dungeon of this name may be entered at these StoryValues.
bool GateOpen(std::string_view dungeonName, const common::StoryValueTable& sv);
// True for the records that are passages within the world, not dungeons.
bool IsPassage(std::string_view dungeonName);

// Returns only when it does not hand over; the sector of the WorldPosition is then drawn again.
void EnterDungeon(World& w);
void PassageBlocked(World& w);

}  // namespace world
