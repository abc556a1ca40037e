// Story texts: a TextPageFile (stem + ".TXT") of string items read five to a page, shown page by
// page in the dialogue panel, each page until a key. The dungeon's events and bosses and the
// opening story show their scenes this way; each program draws its own screen again afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "common/module.h"

namespace common {

// Draws the program's current screen map again; this removes the panel.
using ScreenRedraw = std::function<void(Module&)>;

// Shows the first `pages` pages of the file in the panel that the walker's y chooses, then
// redraws the screen. Items after the last page are never read; a file that holds fewer stops
// with "Input past end of file" when the missing item is read, after the pages before it.
void ShowSceneText(Module& m, std::string_view name, int16_t pages, int16_t walkerY,
                   const ScreenRedraw& redraw);

}  // namespace common
