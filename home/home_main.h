// The home-castle program's start-up, the reading of the castle's data and the screen on display.
#pragma once

#include "home/home_state.h"

namespace home {

// Brings the slot into memory and writes it back (the leader's member file only), prepares the
// screen and shows the castle from screen 7 with the walker on cell 54, screen after screen. Ends
// only by a hand-over or the end of the game.
void HomeMain(Home& h);
// Reads the character table and the PlaceRequest (caption and screen stem) and names the nine
// screen files.
void HomeSetup(Home& h);
// Makes the file of HomeScreen the CurrentMapFile and draws the caption.
void SetHomeScreen(Home& h);

}  // namespace home
