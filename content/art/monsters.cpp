// The monsters of the battles that have a shape of their own.
#include <cmath>

#include "content/art/creatures.h"
#include "content/art/paint.h"

namespace content::art {

// Parts are painted from back to front: the trunk goes over the lower middle of the crown, the
// face over the trunk. The outline comes last, when the whole shape is there.
Canvas DrawTreant(const ArtRamps& a) {
  Canvas c(31, 31);
  ShadeEllipse(c, 15, 8, 13, 8, a.leaf, 0.05f, 0.95f);
  ShadeRect(c, 10, 10, 20, 28, a.wood, 0.1f, 0.75f);
  ShadeRod(c, {11, 14}, {3, 20}, 3, a.wood, 0.2f, 0.8f);
  ShadeRod(c, {19, 14}, {27, 19}, 3, a.wood, 0.1f, 0.6f);
  ShadeRod(c, {12, 27}, {8, 30}, 3, a.wood, 0.1f, 0.5f);
  ShadeRod(c, {18, 27}, {22, 30}, 3, a.wood, 0.1f, 0.5f);
  // Bark marks on every third row, swinging between columns 11 and 12 as y turns even and odd. The
  // one at (12, 15) lies under the left eye, so the eyes must be painted after this loop.
  for (int y = 12; y < 28; y += 3) c.Set(11 + (y % 2), y, a.wood[1]);
  c.FillRect(12, 15, 13, 16, a.fire[6]);
  c.FillRect(17, 15, 18, 16, a.fire[6]);
  c.Line(13, 20, 17, 21, a.ink);
  c.Outline(a.ink);
  return c;
}

Canvas DrawCactoid(const ArtRamps& a) {
  Canvas c(31, 31);
  ShadeEllipse(c, 15, 15, 7, 12, a.lime, 0.1f, 0.9f);
  // Each arm is an upright and a short crosspiece that reaches into the body: the left crosspiece
  // ends at column 9, while the body's edge there is near column 8.
  ShadeRect(c, 4, 9, 7, 17, a.lime, 0.1f, 0.7f);
  ShadeRect(c, 4, 16, 9, 18, a.lime, 0.1f, 0.6f);
  ShadeRect(c, 24, 6, 27, 14, a.lime, 0.1f, 0.7f);
  ShadeRect(c, 21, 13, 27, 15, a.lime, 0.1f, 0.6f);
  ShadeEllipse(c, 15, 3, 3, 2, a.pink, 0.3f, 1.0f);  // the flower
  // Spines in three columns, 10, 15 and 20, on rows 6 to 24. The face is painted over them.
  for (int y = 6; y < 27; y += 3)
    for (int x = 10; x <= 20; x += 5) c.Set(x, y, a.bone[6]);
  c.Line(11, 12, 13, 13, a.ink);
  c.Line(19, 12, 17, 13, a.ink);
  c.Set(12, 14, a.red[6]);
  c.Set(18, 14, a.red[6]);
  c.Line(12, 19, 18, 19, a.ink);
  c.Outline(a.ink);
  return c;
}

Canvas DrawSandWorm(const ArtRamps& a) {
  Canvas c(31, 31);
  // The body climbs from (8, 28) at t = 0 to about (16, 6) at t = 1, swaying with the sine and
  // narrowing from 6 to 4.5. Centres lie about 3.7 rows apart and each segment reaches 4 rows up
  // and down, so there are no gaps, and a crease on the centre row stays almost clear of the next
  // segment.
  for (int k = 0; k < 7; ++k) {
    float t = k / 6.0f;
    float x = 8 + 8 * t + 3 * std::sin(t * 3.0f), y = 28 - 22 * t;
    ShadeEllipse(c, x, y, 6 - t * 1.5f, 4, a.sand, 0.15f, 0.85f);
    c.Line(static_cast<int>(x - 4), static_cast<int>(y), static_cast<int>(x + 4),
           static_cast<int>(y), a.sand[2]);
  }
  ShadeEllipse(c, 18, 6, 5, 4.5f, a.roof, 0.1f, 0.6f);  // the ringed mouth
  ShadeEllipse(c, 18.5f, 6, 3, 2.5f, a.dark, 0.0f, 0.3f);
  for (int k = 0; k < 8; ++k) {
    // An eighth of a turn in radians, so the eight teeth go once round the mouth; k = 0 puts one
    // at (22, 6).
    float ang = k * 0.785f;
    c.Set(static_cast<int>(18.5f + std::cos(ang) * 3.5f), static_cast<int>(6 + std::sin(ang) * 3),
          a.bone[6]);
  }
  ShadeEllipse(c, 9, 29, 8, 2, a.sand, 0.3f, 0.7f);  // the dune it rises from
  c.Outline(a.ink);
  return c;
}

Canvas DrawScorpion(const ArtRamps& a) {
  Canvas c(31, 31);
  // The tail rises from (8, 22) to (4.8, 8). Segments 3.5 rows apart and 4.8 high overlap into one
  // curve, and the sting carries on from the topmost.
  for (int k = 0; k < 5; ++k)
    ShadeEllipse(c, 8 - k * 0.8f, 22 - k * 3.5f, 2.8f, 2.4f, a.red, 0.2f, 0.9f);  // the tail
  ShadePolygon(c, {{6, 6}, {12, 4}, {9, 9}}, a.red, 0.3f, 1.0f);                  // the sting
  // The legs come before the body, which then hides their upper ends and leaves the feet on row 29
  // showing.
  for (int leg = 0; leg < 3; ++leg) {
    float x = 11 + leg * 4;
    c.Line(static_cast<int>(x), 25, static_cast<int>(x - 2), 29, a.red[1]);
  }
  ShadeEllipse(c, 15, 24, 9, 4, a.red, 0.15f, 0.9f);
  ShadeEllipse(c, 24, 22, 3.5f, 3, a.red, 0.2f, 0.95f);
  ShadeRod(c, {25, 21}, {28, 16}, 2, a.red, 0.3f, 0.9f);  // a claw
  ShadeEllipse(c, 28, 14.5f, 2.5f, 2, a.red, 0.3f, 1.0f);
  ShadeRod(c, {26, 24}, {29, 26}, 2, a.red, 0.2f, 0.8f);
  c.Set(25, 21, a.ink);
  c.Outline(a.ink);
  return c;
}

Canvas DrawSpider(const ArtRamps& a) {
  Canvas c(31, 31);
  for (int side = -1; side <= 1; side += 2)
    for (int leg = 0; leg < 4; ++leg) {
      // The side factor mirrors each leg about column 15. Leg 0 on the right runs from (18, 17) up
      // to the knee at (24, 9) and down to the foot at (27, 25). Odd legs step two pixels further
      // out, to columns 1 and 29, still inside the canvas.
      int x0 = 15 + side * 3, y0 = 17 + leg;
      int kneeX = 15 + side * (9 + leg), kneeY = 9 + leg * 3;
      int footX = 15 + side * (12 + leg % 2 * 2), footY = 28 - (3 - leg);
      c.Line(x0, y0, kneeX, kneeY, a.dark[3]);
      c.Line(kneeX, kneeY, footX, footY, a.dark[3]);
    }
  ShadeEllipse(c, 15, 20, 7, 6, a.dark, 0.1f, 1.0f);
  ShadeEllipse(c, 15, 12, 4, 3.5f, a.dark, 0.15f, 1.0f);
  // An upright bar and a wider row 21 make a cross on the abdomen.
  c.FillRect(14, 19, 16, 23, a.red[5]);
  c.FillRect(13, 21, 17, 21, a.red[5]);
  for (int x : {13, 15, 17}) c.Set(x, 12, a.red[6]);
  c.Outline(a.ink);
  return c;
}

Canvas DrawGhost(const ArtRamps& a) {
  Canvas c(31, 31);
  ShadeEllipse(c, 15, 11, 9, 9, a.snow, 0.3f, 1.0f);
  // The shroud starts on row 11, where the head is widest, with the same span of 6 to 24, so the
  // sides run on without a step. The lower points go up and down to make a ragged hem.
  ShadePolygon(
      c, {{6, 11}, {24, 11}, {26, 26}, {22, 23}, {19, 28}, {15, 24}, {11, 28}, {8, 23}, {4, 27}},
      a.snow, 0.2f, 0.9f);
  ShadeRod(c, {8, 14}, {3, 19}, 3, a.snow, 0.3f, 0.9f);
  ShadeRod(c, {22, 14}, {27, 18}, 3, a.snow, 0.3f, 0.9f);
  c.FillEllipse(12, 10, 1.5f, 2, a.ink);
  c.FillEllipse(18, 10, 1.5f, 2, a.ink);
  c.FillEllipse(15, 16, 2, 2.5f, a.ink);
  c.Outline(a.blue[3]);
  return c;
}

Canvas DrawGolem(const ArtRamps& a) {
  Canvas c(31, 31);
  ShadeRect(c, 9, 21, 13, 30, a.stone, 0.1f, 0.6f);
  ShadeRect(c, 17, 21, 21, 30, a.stone, 0.1f, 0.6f);
  // The torso reaches into the top of the legs, and the arms and head share its edge columns and
  // its top row, so the blocks join without gaps.
  ShadeRect(c, 6, 9, 24, 22, a.stone, 0.15f, 0.9f);
  ShadeRect(c, 1, 10, 6, 24, a.stone, 0.2f, 0.8f);
  ShadeRect(c, 24, 10, 29, 24, a.stone, 0.1f, 0.6f);
  ShadeRect(c, 11, 2, 19, 9, a.stone, 0.2f, 1.0f);
  c.FillRect(13, 5, 14, 6, a.teal[4]);
  c.FillRect(16, 5, 17, 6, a.teal[4]);
  c.Line(9, 13, 14, 17, a.stone[1]);  // cracks
  c.Line(19, 11, 22, 15, a.stone[1]);
  c.FillEllipse(15, 15, 2, 2, a.teal[3]);
  c.Outline(a.ink);
  return c;
}

Canvas DrawRobot(const ArtRamps& a) {
  Canvas c(31, 31);
  ShadeRect(c, 9, 22, 13, 29, a.steel, 0.1f, 0.6f);
  ShadeRect(c, 17, 22, 21, 29, a.steel, 0.1f, 0.6f);
  // The feet are one pixel wider than the legs on both sides, 8 to 14 under 9 to 13.
  ShadeRect(c, 8, 29, 14, 30, a.dark, 0.1f, 0.5f);
  ShadeRect(c, 16, 29, 22, 30, a.dark, 0.1f, 0.5f);
  ShadeRect(c, 6, 9, 24, 22, a.steel, 0.2f, 1.0f);
  ShadeRect(c, 10, 12, 20, 18, a.dark, 0.2f, 0.6f);
  for (int x = 11; x <= 19; x += 2) c.Set(x, 15, a.lime[5]);
  ShadeRect(c, 2, 10, 5, 21, a.steel, 0.2f, 0.8f);
  ShadeRect(c, 25, 10, 28, 21, a.steel, 0.1f, 0.6f);
  ShadeRect(c, 0, 21, 6, 24, a.dark, 0.2f, 0.6f);
  ShadeRect(c, 24, 21, 30, 24, a.dark, 0.2f, 0.6f);
  ShadeRect(c, 10, 2, 20, 8, a.steel, 0.3f, 1.0f);
  c.FillRect(16, 4, 19, 5, a.red[6]);  // the one red eye
  // Covers only the middle of the red bar, leaving a red pixel at each end as a rim.
  c.FillRect(17, 4, 18, 5, a.fire[6]);
  c.Line(15, 0, 15, 2, a.steel[5]);
  c.Set(15, 0, a.red[6]);
  c.Outline(a.ink);
  return c;
}

// The scales ramp colours the tail, body, limbs, neck and head. The big flag changes only the ramp
// of the wings; the shape and the 31 x 31 canvas stay the same.
Canvas DrawDragon(const ArtRamps& a, const Ramp& scales, bool big) {
  Canvas c(31, 31);
  // Wings spread behind, a long neck, the head facing right, breathing a wisp of smoke.
  ShadePolygon(c, {{12, 14}, {1, 1}, {5, 10}, {2, 12}, {9, 18}}, big ? a.roof : a.teal, 0.1f, 0.8f);
  ShadePolygon(c, {{13, 13}, {16, 0}, {18, 6}, {22, 4}, {17, 16}}, big ? a.roof : a.teal, 0.2f,
               0.9f);
  ShadePolygon(c, {{2, 28}, {8, 22}, {10, 26}, {0, 30}}, scales, 0.1f, 0.6f);  // tail
  ShadeEllipse(c, 12, 23, 8, 6, scales, 0.15f, 0.9f);
  ShadeEllipse(c, 13, 25, 5, 3.5f, a.sand, 0.3f, 0.9f);
  ShadeRod(c, {9, 27}, {8, 30}, 3, scales, 0.1f, 0.5f);
  ShadeRod(c, {16, 27}, {17, 30}, 3, scales, 0.2f, 0.7f);
  // The neck bridges body and head, so its ends must keep to both if either is moved.
  ShadeRod(c, {17, 19}, {22, 11}, 4, scales, 0.2f, 0.9f);
  ShadeEllipse(c, 24, 9, 4.5f, 3.5f, scales, 0.2f, 1.0f);
  ShadeRect(c, 25, 9, 30, 12, scales, 0.2f, 0.8f);
  c.Line(26, 12, 30, 12, a.bone[5]);  // teeth
  ShadeRod(c, {22, 6}, {19, 2}, 1.5f, a.bone, 0.4f, 1.0f);
  ShadeRod(c, {24, 6}, {23, 1}, 1.5f, a.bone, 0.4f, 1.0f);
  c.Set(24, 8, a.fire[6]);
  c.Set(25, 8, a.fire[5]);
  // Light scales down the chest, one column left for every two rows: (19, 17), (18, 19), (17, 21),
  // (16, 23).
  for (int y = 17; y < 25; y += 2) c.Set(19 - (y - 17) / 2, y, scales[6]);
  ShadeRod(c, {19, 22}, {23, 25}, 2, scales, 0.3f, 0.9f);
  c.Outline(a.ink);
  return c;
}

}  // namespace content::art
