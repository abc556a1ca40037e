// The pieces the battle effects are made of: flames, bursts, bolts, sparkles, shards, swirls.
#pragma once

#include "content/art/canvas.h"
#include "content/art/palette.h"

namespace content::art {

void Flames(Canvas& c, const Ramp& fire, float cx, float bottom, float height, float width,
            uint32_t seed);
void Burst(Canvas& c, const Ramp& ramp, float cx, float cy, float radius, int rays);
void Bolt(Canvas& c, const Ramp& ramp, Point from, Point to, uint32_t seed);
void Sparkles(Canvas& c, const Ramp& ramp, int count, uint32_t seed);
void Shard(Canvas& c, const Ramp& ramp, Point base, Point tip, float width);
void Swirl(Canvas& c, const Ramp& ramp, float cx, float cy, float radius, float turns);
void Rock(Canvas& c, const ArtRamps& a, float cx, float cy, float r);
void Swoosh(Canvas& c, const Ramp& ramp, float cx, float cy, float radius, float from, float to);
void HealingCross(Canvas& c, const Ramp& ramp, float cx, float cy, int arm);
// A cone of particles blown from the left edge to the right.
void Breath(Canvas& c, const Ramp& ramp, uint32_t seed);

}  // namespace content::art
