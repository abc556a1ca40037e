// The dungeons' tile set: the floors and walls of each dungeon style, the stairs and doors that
// lead to the next screen, and the figures and places of the story met on the way.
#pragma once

#include <string>
#include <vector>

#include "content/art/art_set.h"
#include "content/art/palette.h"

namespace content::art {

// Line k of "TypeD.Grd": the picture of dungeon TileCode k.
const std::vector<std::string>& DungeonTileNames();
void AddDungeonTiles(ArtSet& art, const ArtRamps& a);

}  // namespace content::art
