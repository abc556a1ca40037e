// The dungeon's screens: the PlaceRequest that names the dungeon, the table of its hundred screen
// maps, the screen on display with the dungeon's name over the frame, and the scene texts shown
// over it.
#pragma once

#include <cstdint>
#include <string_view>

#include "dungeon/dungeon_state.h"

namespace dungeon {

// Reads the character table and the PlaceRequest, and fills the ScreenNameTable.
void DungeonSetup(Dungeon& d);
// CurrentMapFile := the map of DungeonScreen; draws the dungeon's name at (110, 1).
void SetDungeonScreen(Dungeon& d);
void DrawDungeonName(Dungeon& d);
// Draws CurrentMapFile's tiles from the dungeon's tile list and fills the CellTable.
void LoadDungeonScreen(Dungeon& d);
// The scene text's pages in the panel away from the walker; afterwards the screen's tiles are
// drawn again (the walker is not).
void ShowSceneText(Dungeon& d, std::string_view name, int16_t pages);

}  // namespace dungeon
