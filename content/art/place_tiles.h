// The entrances of the world map: towns, manors, harbours and the ways into the dungeons, each
// standing on the ground of its region (grass, snow or desert), with the road that the maps
// lay from the cell below running up to its gate.
#pragma once

#include "content/art/canvas.h"
#include "content/art/ground_tiles.h"
#include "content/art/palette.h"

namespace content::art {

// The road from the bottom edge up to a gate between x0 and x1 whose foot lies at top.
void Path(Canvas& c, const ArtRamps& a, Ground g, int x0, int x1, int top);

Canvas TownTile(const ArtRamps& a, Ground ground);              // a walled town with towers
Canvas VillageTile(const ArtRamps& a, Ground ground);           // a cluster of houses round a hall
Canvas HamletTile(const ArtRamps& a, Ground ground);            // two cottages by a well
Canvas ManorTile(const ArtRamps& a, Ground ground, int style);  // style 0..2
Canvas ZorvCastleTile(const ArtRamps& a);
Canvas HarbourTile(const ArtRamps& a, Ground ground);
// A way underground: the timbered mouth of a mine in the snow, the arched portal of a pass
// through the rock in the grass and the sand.
Canvas DungeonTile(const ArtRamps& a, Ground ground);
Canvas CaveTile(const ArtRamps& a, Ground ground);   // a cave mouth in a rocky knoll
Canvas RuinsTile(const ArtRamps& a, Ground ground);  // broken columns and fallen stones
Canvas TowerTile(const ArtRamps& a, Ground ground);  // a lone high tower
Canvas DarkCastleTile(const ArtRamps& a);            // a black castle on scorched sand

}  // namespace content::art
