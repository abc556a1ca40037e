// The story's progress: the StoryProgressFile "Daithen" + slot + ".SAV", one line of eight
// integers. The new game creates it, the world's dungeon gates read it, the dungeon's events and
// the cut-scene program rewrite it. It is the same file whoever leads the party.
#pragma once

#include <cstdint>
#include <string>

#include "common/module.h"
#include "common/table.h"

namespace common {

using StoryValueTable = Table<int16_t, 1, 8>;

std::string StoryProgressFileName(Module& m);
void LoadStoryValues(Module& m, StoryValueTable& values);
void SaveStoryValues(Module& m, const StoryValueTable& values);

}  // namespace common
