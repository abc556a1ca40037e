// The step of the walkers of the town, its buildings and the castle: a cursor key moves the
// leader's figure one cell, or over the edge of the screen when it stands on that edge. The steps
// are every walker's (common/directions.h); the places name them as their own.
#pragma once

#include "common/directions.h"

namespace place {

using common::Direction;
using common::DirectionOfKey;
using common::Move;
using common::MoveOf;

}  // namespace place
