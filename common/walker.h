// The walker's figure on a walking screen: loaded as the leader's front view, drawn over the
// background it saves, and moved one cell as 30 one-pixel steps. The world, town, castle, dungeon
// and story walkers share it.
#pragma once

#include <functional>

#include "common/directions.h"
#include "common/module.h"

namespace common {

// The leader's front view, as every walking program starts with it, also when the last walk ended
// facing to a side: reads the leader's CharacterNumber from the first item of the SlotFile and
// loads its Stem + ".SPR" into WalkerPicture and Stem + ".MSK" into WalkerMask.
void LoadFrontWalker(Module& m);
// Saves the 31 x 31 background at the walker's place into BackgroundSave and draws the figure
// over it (mask with AND, picture with OR).
void DrawWalker(Module& m, const Position& at);
// One cell of a figure's walk: 30 one-pixel moves by (dx, dy), one per retrace, each over the
// background saved under the figure, which is drawn with its mask by AND and its picture by XOR.
// beforeMove, when given, runs at the start of each move (a figure that turns as it goes).
void MoveFigure(Module& m, Position& at, int dx, int dy, const PictureBuffer& picture,
                const PictureBuffer& mask, const std::function<void()>& beforeMove = {});
// The walker's step onto the move's target: right and left first load the leader's side view,
// which then stays for up and down.
void WalkOnto(Module& m, Position& at, Direction d, const Move& move);

}  // namespace common
