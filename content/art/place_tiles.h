// The entrances of the world map: towns, manors, harbours and the ways into the dungeons, each
// standing on the ground of its region (grass, snow or desert).
#pragma once

#include "content/art/canvas.h"
#include "content/art/palette.h"
#include "content/art/terrain_tiles.h"

namespace content::art {

Canvas TownTile(const ArtRamps& a, Ground ground);              // a walled town with towers
Canvas VillageTile(const ArtRamps& a, Ground ground);           // a cluster of houses round a hall
Canvas HamletTile(const ArtRamps& a, Ground ground);            // two cottages by a well
Canvas ManorTile(const ArtRamps& a, Ground ground, int style);  // style 0..2
Canvas ZorvCastleTile(const ArtRamps& a);
Canvas HarbourTile(const ArtRamps& a, Ground ground);
Canvas DungeonTile(const ArtRamps& a, Ground ground);  // stairs down behind a stone frame
Canvas CaveTile(const ArtRamps& a, Ground ground);     // a cave mouth in a rock
Canvas RuinsTile(const ArtRamps& a, Ground ground);    // broken columns
Canvas TowerTile(const ArtRamps& a, Ground ground);    // a lone high tower
Canvas DarkCastleTile(const ArtRamps& a);

}  // namespace content::art
