// The castle's walker: the leader's figure moved one cell per arrow key over the castle's nine
// screens, into the hospitals, churches and houses, up to the castle's people to talk, and out
// of the castle by its gate.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/directions.h"
#include "home/home_state.h"
#include "place/place_walker.h"

namespace home {

// Where a step over the edge of the screen leads: the neighbouring screen of the 3 x 3 grid, and
// the cell at the opposite edge in the same row or column. Right and left change the screen by
// one, so the right edge of screens 2 and 5 leads on to screens 3 and 6. A screen above 8 is
// outside the castle; one below 0 is no screen at all.
using common::Crossing;
Crossing CrossingOf(place::Direction d, int16_t screen, int16_t cell);

// The SpeechKind of the castle's person whose code this is: the guard, the king, the servants
// and the peasant; nothing for any other code.
std::optional<std::string_view> CastlePerson(int16_t code);

// True for a TileCode the walker may step onto on the castle's screens: 1..27.
bool WalkableInCastle(int16_t code);

// The leader's initial, without trailing blanks; empty for a Name that begins with a blank.
void SetSpeechPrefix(Home& h);

// The walker loop on the screen on display. Returns when the walker has crossed into another
// screen of the castle, with HomeScreen and its cell changed; a crossing out of the castle starts
// "Zorv.gam".
void WalkHome(Home& h);

}  // namespace home
