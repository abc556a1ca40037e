// The walker's figure on a walking screen: drawn over the background it saves, and moved one cell
// as 30 one-pixel steps. The world, town, castle, dungeon and story walkers share it.
#pragma once

#include "common/module.h"

namespace common {

// Saves the 31 x 31 background at the walker's place into BackgroundSave and draws the figure
// over it (mask with AND, picture with OR).
void DrawWalker(Module& m, const Position& at);
// One cell: 30 one-pixel moves, one per retrace, each over the background saved under the figure
// (the figure drawn with XOR); then 50 ms.
void StepWalker(Module& m, Position& at, int dx, int dy);

}  // namespace common
