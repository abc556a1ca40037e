// Buildings in the game's one look: shaded walls, roofs lit from the left, a dark rim round every
// shape. Towns, manors and dungeon entrances of the world and the houses of the towns use them.
#pragma once

#include "content/art/canvas.h"
#include "content/art/palette.h"

namespace content::art {

struct HouseLook {
  const Ramp* wall;
  const Ramp* roof;
  bool snowOnRoof = false;
  bool flatRoof = false;  // a desert house: flat roof with a parapet
};

// A house whose front wall spans x0..x1 and whose eaves lie at y; the roof rises above y.
void DrawHouse(Canvas& c, const ArtRamps& a, int x0, int x1, int eaves, int ground,
               const HouseLook& look);
// A round tower with a pointed (or flat, battlemented) top.
void DrawTower(Canvas& c, const ArtRamps& a, int cx, int halfWidth, int top, int ground,
               const Ramp& wall, const Ramp* roof);
// A battlemented wall between x0 and x1 from top to ground, with a gate when gate is set.
void DrawWall(Canvas& c, const ArtRamps& a, int x0, int x1, int top, int ground, const Ramp& wall,
              bool gate);
void DrawDoor(Canvas& c, const ArtRamps& a, int x0, int x1, int top, int ground);
void DrawWindow(Canvas& c, const ArtRamps& a, int x, int y, bool lit);
void DrawFlag(Canvas& c, int x, int top, const Ramp& cloth);

}  // namespace content::art
