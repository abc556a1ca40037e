// The beasts and monsters of the battles, all facing right towards the party. Families of shapes
// (four-legged beasts, winged flyers, blobs) take their colours and features from a look; the
// rest are drawn one by one.
#pragma once

#include "content/art/canvas.h"
#include "content/art/palette.h"

namespace content::art {

struct BeastLook {
  const Ramp* body = nullptr;
  const Ramp* belly = nullptr;
  float length = 11;  // half the body length
  float height = 6;   // half the body height
  float legLength = 6;
  enum class Head { Wolf, Rat, Boar, Hare, Mammoth, Lion, Eagle } head = Head::Wolf;
  bool tusks = false;
  bool mane = false;
  bool wings = false;
  const Ramp* wing = nullptr;
  bool longTail = false;
  int16_t eye = -1;
};
Canvas DrawBeast(const ArtRamps& a, const BeastLook& look);

struct FlyerLook {
  const Ramp* body = nullptr;
  const Ramp* wing = nullptr;
  enum class Wings { Bat, Bird, Insect } wings = Wings::Bat;
  float size = 1.0f;
  bool stripes = false;  // the wasp's bands
  bool baldHead = false;
  int16_t eye = -1;
};
Canvas DrawFlyer(const ArtRamps& a, const FlyerLook& look);

Canvas DrawBlob(const ArtRamps& a, const Ramp& body, bool translucent);
Canvas DrawTreant(const ArtRamps& a);
Canvas DrawCactoid(const ArtRamps& a);
Canvas DrawSandWorm(const ArtRamps& a);
Canvas DrawScorpion(const ArtRamps& a);
Canvas DrawSpider(const ArtRamps& a);
Canvas DrawGhost(const ArtRamps& a);
Canvas DrawGolem(const ArtRamps& a);
Canvas DrawRobot(const ArtRamps& a);
Canvas DrawDragon(const ArtRamps& a, const Ramp& scales, bool big);

}  // namespace content::art
