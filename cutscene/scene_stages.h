// The pictures of the scenes, composed from the game's own tiles and figures. Each returns the
// walker's y that places the dialogue panel clear of what it drew.
#pragma once

#include <cstdint>

#include "cutscene/cut_scene_state.h"

namespace cutscene {

// The dungeon of the PlaceRequest: its floor all over the play area, its name on the frame, the
// one the party met (a dungeon TileCode, 0 for none) and the party facing it.
int16_t DrawDungeonStage(CutScene& c, int16_t figure);
// The world screen of the WorldPosition with the leader on it, as the world program shows it.
int16_t DrawWorldStage(CutScene& c);
// The whole party side by side on a black screen.
int16_t DrawClosingStage(CutScene& c);

}  // namespace cutscene
