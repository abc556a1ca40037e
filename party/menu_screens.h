// What the items and abilities menus share: the look of their headings and the right grid on
// which the member an item or ability is for is chosen.
#pragma once

#include "common/module.h"
#include "common/text.h"

namespace party {

// Every text of these menus has a shadow: the headings in colour 29, the entries in 30 when
// highlighted and 190 otherwise, the rest (and the messages) in 150.
inline constexpr common::TextStyle kHeading{8, 0, 29, 0, 1};

// The party on the right grid, each figure over the menu's tile, in a frame of its own.
void DrawTargetGrid(common::Module& m);

}  // namespace party
