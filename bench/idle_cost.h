// What a program costs while it waits for a key.
#pragma once

namespace bench {

// A program waiting for a key in a window for this many seconds (no key comes): once polling
// without drawing, once redrawing its menu on every pass as the game's menus do.
int SdlIdleCost(double seconds);
// The same wait in a scripted run: an hour of virtual time until the next key.
int HeadlessIdleCost();

}  // namespace bench
