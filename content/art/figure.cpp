/*
 * Draws a person-like figure on a 31 by 31 canvas from a FigureLook. DrawFigure fills in missing
 * ramps, has Measure turn height and breadth into pixel positions, and passes both to the helpers
 * for legs, torso, arms and head. Depth comes purely from the order of drawing: cape, quiver and
 * far arm first, then lower body, torso and head, then near arms and weapon. The outline closes
 * the figure, and only a bow is added after it. The left view is the right view mirrored.
 */
#include "content/art/figure.h"

#include <algorithm>
#include <cmath>

#include "content/art/paint.h"
#include "content/art/weapons.h"

namespace content::art {

namespace {

// The positions shared by the helpers, in canvas pixels with row 0 at the top. The feet stand on
// row 30 for every height, so a shorter figure starts lower down.
struct Frame {
  bool side;     // seen from the right-hand side, facing right
  int cx;        // the middle of the body
  int top;       // the top of the head
  int headCy;    // the middle of the head
  int neck;      // where the torso starts
  int hip;       // where the legs start
  int shoulder;  // half the shoulder width
  // Half the width of the hips, counted from cx; the legs, the lower torso edge and the belt all
  // use it and so stay in line.
  int hipHalf;
  float armThick;
};

Frame Measure(const FigureLook& look, bool side) {
  Frame f;
  f.side = side;
  f.cx = 15;
  // At the lower limit of 18 the neck is at 21 and the hip at 24, which leaves only three rows for
  // the torso.
  int height = std::clamp(look.height, 18, 30);
  f.top = 31 - height;
  f.headCy = f.top + 4;
  f.neck = f.top + 8;
  int legs = static_cast<int>(std::lround(height * 0.36f));
  f.hip = 30 - legs;
  f.shoulder = side ? 2 + look.breadth : 3 + look.breadth;
  // Integer division lets the hips grow half as fast as the shoulders, rounding up only from the
  // front: breadth 3 gives 3 from the side and 4 from the front.
  f.hipHalf = side ? 2 + look.breadth / 2 : 2 + (look.breadth + 1) / 2;
  f.armThick = look.breadth >= 2 ? 3.0f : 2.0f;
  return f;
}

void DrawLegs(Canvas& c, const ArtRamps& a, const FigureLook& look, const Frame& f) {
  // Without a legs ramp the tunic's colours run on down. The tunic itself must be set, which
  // DrawFigure sees to before calling.
  const Ramp& legs = look.legs ? *look.legs : *look.tunic;
  const Ramp& boots = look.boots ? *look.boots : a.leather;
  if (look.body == Body::Floating) {
    // A wisp instead of legs.
    ShadePolygon(c,
                 {{f.cx - f.hipHalf - 1.0f, f.hip + 0.0f},
                  {f.cx + f.hipHalf + 2.0f, f.hip + 0.0f},
                  {f.cx + 2.0f, 27.0f},
                  {f.cx - 3.0f, 30.0f}},
                 *look.tunic, 0.15f, 0.75f);
    return;
  }
  if (!f.side) {
    // The legs stop one column short of cx on both sides, which leaves a gap between them. The
    // right one is shaded darker.
    ShadeRect(c, f.cx - f.hipHalf, f.hip, f.cx - 1, 27, legs, 0.2f, 0.8f);
    ShadeRect(c, f.cx + 1, f.hip, f.cx + f.hipHalf, 27, legs, 0.1f, 0.6f);
    ShadeRect(c, f.cx - f.hipHalf - 1, 28, f.cx - 1, 30, boots, 0.1f, 0.6f);
    ShadeRect(c, f.cx + 1, 28, f.cx + f.hipHalf + 1, 30, boots, 0.05f, 0.5f);
  } else {
    // The far leg goes first and darker, so the near one overlaps it. The feet swing 2.5 pixels
    // back and forward to make a stride.
    ShadeRod(c, {f.cx - 0.5f, f.hip + 0.0f}, {f.cx - 2.5f, 28.0f}, 3.0f, legs, 0.05f, 0.5f);
    ShadeRod(c, {f.cx + 0.5f, f.hip + 0.0f}, {f.cx + 2.5f, 28.0f}, 3.0f, legs, 0.2f, 0.8f);
    ShadeRect(c, f.cx - 4, 28, f.cx - 1, 30, boots, 0.05f, 0.45f);
    ShadeRect(c, f.cx + 1, 28, f.cx + 5, 30, boots, 0.15f, 0.65f);
  }
}

// Apart from the view, nothing here comes from the frame: the horse has fixed pixels that suit a
// body centred on column 15. The legs are drawn before the barrel, which then covers their upper
// ends.
void DrawCentaurBody(Canvas& c, const ArtRamps& a, const FigureLook& look, const Frame& f) {
  const Ramp& horse = look.horse ? *look.horse : a.wood;
  if (f.side) {
    // The tail borrows the rider's hair ramp, so hair must not be null; DrawFigure supplies one.
    ShadeRod(c, {4.0f, 19.0f}, {2.0f, 26.0f}, 2.0f, *look.hair, 0.1f, 0.6f);  // tail
    for (float x : {7.0f, 10.0f, 20.0f, 23.0f})
      ShadeRod(c, {x, 22.0f}, {x + (x > 15 ? 1.0f : -1.0f), 29.0f}, 2.5f, horse, 0.1f, 0.6f);
    // The hooves sit where the legs end: the hind feet move back from 7 and 10 to 6 and 9, the
    // front ones forward from 20 and 23 to 21 and 24.
    for (float x : {6.0f, 9.0f, 21.0f, 24.0f})
      c.FillRect(static_cast<int>(x), 29, static_cast<int>(x) + 2, 30, a.dark[1]);
    ShadeEllipse(c, 14.5f, 20.5f, 10.5f, 4.5f, horse, 0.15f, 0.9f);
  } else {
    ShadeEllipse(c, 15, 21, 7.5f, 5, horse, 0.15f, 0.9f);
    for (float x : {11.0f, 18.0f})
      ShadeRod(c, {x + 0.5f, 23.0f}, {x + 0.5f, 29.0f}, 3.0f, horse, 0.1f, 0.7f);
    c.FillRect(10, 29, 13, 30, a.dark[1]);
    c.FillRect(17, 29, 20, 30, a.dark[1]);
  }
}

void DrawTorso(Canvas& c, const FigureLook& look, const Frame& f) {
  // The extra 1 on the right takes in the whole of the last pixel column, which keeps the shape
  // even around cx. With shoulder 5 it spans 10 to 21.
  float x0 = f.cx - f.shoulder, x1 = f.cx + f.shoulder + 1.0f;
  float h0 = f.cx - f.hipHalf - 0.5f, h1 = f.cx + f.hipHalf + 1.5f;
  // A robe runs down to row 30 and flares by 3 on each side. It takes the place of the legs, which
  // DrawFigure then leaves out.
  if (look.robe) {
    ShadePolygon(c,
                 {{x0, f.neck + 0.0f}, {x1, f.neck + 0.0f}, {x1 + 3.0f, 30.0f}, {x0 - 3.0f, 30.0f}},
                 *look.tunic, 0.1f, 0.9f);
    return;
  }
  // Reaches one row below the hip so that no gap opens between the torso and the legs.
  ShadePolygon(c,
               {{x0, f.neck + 0.0f}, {x1, f.neck + 0.0f}, {h1, f.hip + 1.0f}, {h0, f.hip + 1.0f}},
               *look.tunic, 0.1f, 0.9f);
}

// The far arm uses a darker part of the same ramp to set it back. The hand is a dot of skin placed
// over the end of the sleeve, so it shows even when the arm is covered.
void DrawArm(Canvas& c, const ArtRamps& a, const FigureLook& look, Point from, Point to, bool far) {
  const Ramp& sleeve = look.bareArms ? *look.skin : *look.tunic;
  ShadeRod(c, from, to, look.breadth >= 2 ? 3.0f : 2.0f, sleeve, far ? 0.05f : 0.2f,
           far ? 0.5f : 0.85f);
  ShadeEllipse(c, to.x, to.y + 0.5f, 1.2f, 1.2f, look.skin ? *look.skin : a.skin, 0.3f, 0.9f);
}

// Builds the head from back to front: long hair and the hood's backing, the face, then hair, beard
// and eyes, and the headgear on top. Skin must be set in the look; the other ramps have fallbacks
// here.
void DrawHead(Canvas& c, const ArtRamps& a, const FigureLook& look, const Frame& f) {
  const Ramp& skin = *look.skin;
  const Ramp& hair = look.hair ? *look.hair : a.wood;
  const Ramp& gear = look.headgearRamp ? *look.headgearRamp : a.steel;
  float hx = f.cx + 0.5f + (f.side ? 0.5f : 0.0f), hy = f.headCy + 0.0f;
  // A negative value means that no eye colour was chosen.
  int16_t eye = look.eyes >= 0 ? look.eyes : a.ink;
  bool longHair = look.hairStyle == Hair::Long;
  if (longHair) {
    float back = f.side ? hx - 2.0f : hx;
    ShadeRect(c, static_cast<int>(back - 3.5f), f.headCy,
              static_cast<int>(back + (f.side ? 1.5f : 3.5f)), f.neck + 5, hair, 0.1f, 0.6f);
  }
  if (look.headgear == Headgear::Hood || look.headgear == Headgear::Veil ||
      look.headgear == Headgear::Mask) {
    // Larger than the face drawn next, 4.8 by 5.0 against 3.6 by 4.1, so a rim of cloth stays
    // visible around it.
    ShadeEllipse(c, hx - (f.side ? 0.5f : 0.0f), hy - 0.5f, 4.8f, 5.0f, gear, 0.1f, 0.85f);
    if (look.headgear == Headgear::Veil)
      ShadeRect(c, static_cast<int>(hx - 4.5f), f.headCy, static_cast<int>(hx + 4.0f), f.neck + 4,
                gear, 0.1f, 0.7f);
  }
  ShadeEllipse(c, hx, hy, 3.6f, 4.1f, skin, 0.2f, 1.0f);
  // Hair.
  switch (look.hairStyle) {
    case Hair::Short:
    case Hair::Long:
      // Only pixels already painted are recoloured, which keeps the round shape of the head. The
      // top two rows are covered fully; the third only at the temples from the front, or on the
      // back half from the side, so the forehead stays free.
      for (int y = f.top; y <= f.top + 2; ++y)
        for (int x = static_cast<int>(hx - 4); x <= static_cast<int>(hx + 4); ++x)
          if (c.At(x, y) != kClear &&
              (y < f.top + 2 || x < hx - 2 || (!f.side && x > hx + 1.5f) || (f.side && x < hx)))
            c.Set(x, y, hair.At(0.35f + 0.4f * (y == f.top)));
      if (f.side)
        for (int y = f.top + 1; y <= f.top + 5; ++y) {
          c.Set(static_cast<int>(hx - 3), y, hair[2]);
          c.Set(static_cast<int>(hx - 2), y, hair[3]);
        }
      break;
    case Hair::Tonsure:
      // Hair only on the sides, three rows deep, with the crown left bare. From the side just the
      // back edge gets it.
      for (int y = f.top + 2; y <= f.top + 4; ++y) {
        c.Set(static_cast<int>(hx - 3.5f), y, hair[2]);
        if (!f.side) c.Set(static_cast<int>(hx + 3.5f), y, hair[2]);
      }
      break;
    default:
      break;
  }
  if (look.beard) {
    for (int y = f.headCy + 1; y <= f.neck + 3; ++y)
      for (int x = static_cast<int>(hx - 3.5f); x <= static_cast<int>(hx + 3.5f); ++x) {
        // Full width down to the neck, then 0.9 narrower on each side per row: at neck + 3 it is
        // 3.6 - 2.7 = 0.9, a point.
        float half = 3.6f - std::max(0, y - f.neck) * 0.9f;
        bool inside = std::fabs(x - hx - (f.side ? 1.0f : 0.0f)) <= half;
        // The first row leaves its middle open so that skin shows between the two sides of the
        // beard.
        if (inside && (y > f.headCy + 1 || std::fabs(x - hx) > 1.5f))
          c.Set(x, y, look.beard->At(0.3f + 0.5f * ((x + y) % 3 == 0)));
      }
  }
  // Eyes.
  if (f.side) {
    c.Set(static_cast<int>(hx + 2), f.headCy, eye);
    c.Set(static_cast<int>(hx + 4), f.headCy + 1, skin[2]);  // the nose
  } else {
    c.Set(static_cast<int>(hx - 1.5f), f.headCy, eye);
    c.Set(static_cast<int>(hx + 1.5f), f.headCy, eye);
  }
  // Headgear over the head.
  int left = static_cast<int>(hx - 4), right = static_cast<int>(hx + 4);
  switch (look.headgear) {
    case Headgear::Hood:
    case Headgear::Veil:
      ShadeRect(c, left, f.top - 1, right, f.top + 1, gear, 0.3f, 0.9f);
      break;
    case Headgear::Mask:
      // Two pieces of cloth leave the row headCy uncovered, so the eyes drawn earlier look out
      // between them.
      ShadeRect(c, left + 1, f.top - 1, right - 1, f.headCy - 1, gear, 0.2f, 0.7f);
      ShadeRect(c, left + 1, f.headCy + 1, right - (f.side ? 0 : 1), f.neck, gear, 0.2f, 0.7f);
      break;
    case Headgear::Helmet:
    case Headgear::HornedHelmet:
      ShadeEllipse(c, hx, f.top + 2.5f, 4.3f, 3.5f, gear, 0.2f, 1.0f);
      c.FillRect(left, f.top + 3, right, f.top + 3, gear[1]);
      // The nose guard is a single column and appears only from the front.
      if (!f.side)
        c.FillRect(static_cast<int>(hx), f.top + 3, static_cast<int>(hx), f.headCy + 1, gear[4]);
      if (look.headgear == Headgear::HornedHelmet) {
        ShadeRod(c, {hx - 4.0f, f.top + 2.0f}, {hx - 6.0f, f.top - 2.0f}, 2.0f, a.bone, 0.3f, 1.0f);
        if (!f.side)
          ShadeRod(c, {hx + 4.0f, f.top + 2.0f}, {hx + 6.0f, f.top - 2.0f}, 2.0f, a.bone, 0.3f,
                   1.0f);
      }
      break;
    case Headgear::PointedHat: {
      // From the side the point leans backward, away from the face. It lies 7 rows above the head,
      // so it touches row 0 at height 24 and rises past the canvas edge for taller figures.
      float lean = f.side ? -3.0f : 2.0f;
      ShadePolygon(
          c, {{hx + lean, f.top - 7.0f}, {hx + 4.0f, f.top + 1.5f}, {hx - 4.0f, f.top + 1.5f}},
          gear, 0.15f, 0.95f);
      ShadeRect(c, left - 2, f.top + 1, right + 2, f.top + 2, gear, 0.1f, 0.6f);
      break;
    }
    case Headgear::Crown:
      ShadeRect(c, left + 1, f.top - 1, right - 1, f.top + 1, a.gold, 0.4f, 1.0f);
      // From the front the columns run from 12 to 18, which puts the three points at 12, 15 and
      // 18.
      for (int x = left + 1; x <= right - 1; x += 3) c.Set(x, f.top - 2, a.gold[6]);
      c.Set(static_cast<int>(hx), f.top, a.red[5]);
      break;
    case Headgear::Headband:
      c.FillRect(left, f.top + 2, right, f.top + 2, gear[4]);
      if (f.side) {
        c.Set(left - 1, f.top + 3, gear[3]);
        c.Set(left - 2, f.top + 4, gear[3]);
      }
      break;
    case Headgear::Antlers:
      for (int side = -1; side <= 1; side += 2) {
        // The left antler is drawn first, so leaving the loop here gives a side view just that
        // one.
        if (f.side && side > 0) break;
        float bx = hx + side * 2.5f;
        ShadeRod(c, {bx, f.top + 1.0f}, {bx + side * 4.0f, f.top - 5.0f}, 1.5f, a.bone, 0.3f, 0.9f);
        ShadeRod(c, {bx + side * 2.0f, f.top - 2.0f}, {bx + side * 1.0f, f.top - 6.0f}, 1.2f,
                 a.bone, 0.3f, 0.9f);
        ShadeRod(c, {bx + side * 4.0f, f.top - 5.0f}, {bx + side * 6.0f, f.top - 6.0f}, 1.2f,
                 a.bone, 0.3f, 0.9f);
      }
      break;
    case Headgear::Turban:
      ShadeEllipse(c, hx, f.top + 1.0f, 4.6f, 2.8f, gear, 0.3f, 1.0f);
      c.Set(static_cast<int>(hx), f.top + 1, a.red[5]);
      break;
    case Headgear::Horns:
      ShadeRod(c, {hx - 3.0f, f.top + 1.0f}, {hx - 5.0f, f.top - 3.0f}, 2.0f, gear, 0.4f, 1.0f);
      ShadeRod(c, {hx + 3.0f, f.top + 1.0f}, {hx + 5.0f, f.top - 3.0f}, 2.0f, gear, 0.4f, 1.0f);
      break;
    case Headgear::None:
      break;
  }
}

}  // namespace

// Any view other than left and right is drawn from the front. The caller's look is never changed;
// the defaults go into a local copy.
Canvas DrawFigure(const ArtRamps& a, const FigureLook& look, View view) {
  // Mirroring the finished picture means that the side-view positions below only need to be right
  // for a figure facing right.
  if (view == View::Left) return DrawFigure(a, look, View::Right).Mirrored();
  bool side = view == View::Right;
  Frame f = Measure(look, side);
  Canvas c(31, 31);
  const Ramp& skin = look.skin ? *look.skin : a.skin;
  // The helpers follow skin and tunic, and the centaur's tail the hair, without testing for null,
  // so all three pointers must be filled in before the first of them is called.
  FigureLook l = look;
  l.skin = &skin;
  if (!l.tunic) l.tunic = &a.blue;
  if (!l.hair) l.hair = &a.wood;

  // Behind the body: the cape and the far arm.
  if (l.cape)
    ShadePolygon(c,
                 {{f.cx - f.shoulder - 0.5f, f.neck + 0.0f},
                  {f.cx + f.shoulder + 1.5f, f.neck + 0.0f},
                  {f.cx + f.shoulder + 3.0f - (side ? 5.0f : 0.0f), 29.0f},
                  {f.cx - f.shoulder - 2.0f - (side ? 2.0f : 0.0f), 29.0f}},
                 *l.cape, 0.05f, 0.6f);
  const bool archer = l.weapon == Weapon::Bow;
  // Drawn this early so that the torso and head cover the part of the quiver that lies behind
  // them.
  if (archer) {
    if (side)
      DrawQuiver(c, a, {f.cx - 4.5f, f.neck - 2.5f}, {f.cx - 0.5f, f.hip - 1.0f});
    else
      DrawQuiver(c, a, {f.cx + f.shoulder + 2.0f, f.neck - 2.5f}, {f.cx + 1.0f, f.hip - 1.0f});
  }
  Point handR, handL;  // the figure's weapon hand and its other hand
  if (side) {
    Point shoulder{f.cx + 0.0f, f.neck + 1.5f};
    handL = {f.cx - 3.0f, f.hip + 0.0f};
    // The far arm has to come before the torso, which then hides its upper end. The near arm waits
    // until after the head.
    DrawArm(c, a, l, shoulder, handL, true);
    handR = {f.cx + 4.5f, f.hip - 2.0f};
  } else {
    // An archer holds the bow out from the body, clear of the cloak.
    handR = archer ? Point{f.cx - f.shoulder - 5.0f, f.hip - 1.0f}
                   : Point{f.cx - f.shoulder - 1.0f, f.hip + 1.0f};
    handL = {f.cx + f.shoulder + 2.0f, f.hip + 1.0f};
  }

  // The centaur test comes first, so a robed centaur still gets its horse. Other robed bodies skip
  // DrawLegs because the robe already reaches the ground.
  if (l.body == Body::Centaur) {
    DrawCentaurBody(c, a, l, f);
  } else if (!l.robe) {
    DrawLegs(c, a, l, f);
  }
  DrawTorso(c, l, f);
  if (l.trim) {
    c.FillRect(f.cx - f.hipHalf, f.hip - 1, f.cx + f.hipHalf + 1, f.hip - 1, (*l.trim)[3]);
    // The buckle moves one pixel toward the front in the side view.
    c.Set(f.cx + (side ? 1 : 0), f.hip - 1, a.gold[5]);
  }
  if (l.robe && l.body == Body::Human) {
    // The toes peep out from under the hem. They must follow DrawTorso, since the robe also covers
    // row 30.
    c.FillRect(f.cx - 3, 30, f.cx - 1, 30, (l.boots ? *l.boots : a.leather)[1]);
    c.FillRect(f.cx + 2, 30, f.cx + 4, 30, (l.boots ? *l.boots : a.leather)[1]);
  }
  if (archer && !side)  // the quiver's strap across the chest
    c.Line(f.cx + f.shoulder, f.neck, f.cx - f.hipHalf, f.hip - 2, a.leather[1]);
  DrawHead(c, a, l, f);
  // From the side the shield goes on before the near arm, which then crosses in front of it. From
  // the front it is drawn after the arm and covers the hand that carries it.
  if (l.shield && side) {
    ShadeEllipse(c, f.cx + 1.5f, f.neck + 6.0f, 3.0f, 4.5f, *l.shield, 0.2f, 1.0f);
    c.Set(f.cx + 1, f.neck + 6, a.gold[6]);
  }
  // The near arms and what they hold.
  if (side) {
    DrawArm(c, a, l, {f.cx + 0.5f, f.neck + 1.5f}, handR, false);
  } else {
    DrawArm(c, a, l, {f.cx - f.shoulder - 0.5f, f.neck + 1.5f}, handR, false);
    DrawArm(c, a, l, {f.cx + f.shoulder + 1.5f, f.neck + 1.5f}, handL, false);
    if (l.shield) {
      ShadeEllipse(c, handL.x + 0.5f, handL.y - 3.0f, 3.0f, 4.5f, *l.shield, 0.2f, 1.0f);
      c.Set(static_cast<int>(handL.x), static_cast<int>(handL.y - 3), a.gold[6]);
    }
  }
  // Placed before the outline so that figure and weapon share one ink edge. A bow is left to the
  // later step.
  if (!archer) DrawWeapon(c, a, l.weapon, handR, side);
  c.Outline(a.ink);
  if (archer) {
    // Held in front seen from the front, behind the body seen from the side.
    Canvas bow(31, 31);
    // The bow goes on its own canvas so that its pixels can be tested one by one. From the side it
    // fills only the places the outlined figure leaves empty; from the front it overwrites the
    // figure.
    DrawWeapon(bow, a, l.weapon, handR, side);
    for (int y = 0; y < 31; ++y)
      for (int x = 0; x < 31; ++x)
        if (bow.Opaque(x, y) && (!side || !c.Opaque(x, y))) c.Set(x, y, bow.At(x, y));
    // The front view has just painted the bow over the hand, so the hand is drawn once more on
    // top.
    if (!side)
      ShadeEllipse(c, handR.x, handR.y + 0.5f, 1.2f, 1.2f, skin, 0.3f, 0.9f);  // on the grip
  }
  return c;
}

}  // namespace content::art
