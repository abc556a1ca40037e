/*
 * Draws hand-held weapons and a quiver straight onto a figure's canvas. A weapon is laid out in
 * its own axes, a direction it points in and one across it, both measured from the hand, so one
 * set of distances serves the front and the side view. The bow and the claws are the exceptions
 * and work in canvas coordinates. Within a weapon the parts are painted from back to front, so a
 * later part covers the earlier one where they meet. Nothing is kept between calls.
 */
#include "content/art/weapons.h"

#include <cmath>

#include "content/art/paint.h"

namespace content::art {

namespace {

// The point at the given distance from a start; dir must have a length of about 1 for the distance
// to count in pixels, and a negative distance goes the opposite way.
Point Along(Point from, Point dir, float distance) {
  return {from.x + dir.x * distance, from.y + dir.y * distance};
}

}  // namespace

void DrawWeapon(Canvas& c, const ArtRamps& a, Weapon weapon, Point hand, bool side) {
  // The direction the weapon points: up, leaning forward when seen from the side.
  Point dir = side ? Point{0.55f, -0.83f} : Point{0.0f, -1.0f};
  // dir turned by a quarter: (1, 0), to the right, from the front, and (0.83, 0.55), right and
  // downwards, from the side.
  Point across{-dir.y, dir.x};
  // from and to are distances from the hand along dir; a negative one lies behind the hand, which
  // is how grips and shafts run on below the fist.
  auto rod = [&](float from, float to, float thick, const Ramp& r) {
    ShadeRod(c, Along(hand, dir, from), Along(hand, dir, to), thick, r, 0.2f, 0.95f);
  };
  switch (weapon) {
    case Weapon::None:
      break;
    case Weapon::Sword:
    case Weapon::WoodSword:
    case Weapon::Scimitar: {
      const Ramp& blade = weapon == Weapon::WoodSword ? a.wood : a.steel;
      rod(-2, 1, 1.5f, a.leather);
      rod(2, 12, 2.0f, blade);
      // The scimitar shares the straight blade and gains a bent tip: from the front it runs from
      // 12 above the hand to 2 further right and 2 higher.
      if (weapon == Weapon::Scimitar) {
        Point tip = Along(hand, dir, 12);
        ShadeRod(c, tip, {tip.x + across.x * 2 + dir.x * 2, tip.y + across.y * 2 + dir.y * 2}, 2.0f,
                 blade);
      }
      // The guard sits at 1.5, between the grip that ends at 1 and the blade that starts at 2, and
      // is drawn last so that it covers the joint.
      Point guard = Along(hand, dir, 1.5f);
      ShadeRod(c, {guard.x - across.x * 2.5f, guard.y - across.y * 2.5f},
               {guard.x + across.x * 2.5f, guard.y + across.y * 2.5f}, 1.5f, a.gold);
      break;
    }
    case Weapon::Dagger:
      rod(-1, 1, 1.5f, a.leather);
      rod(1.5f, 6, 1.5f, a.steel);
      break;
    case Weapon::Axe: {
      rod(-3, 11, 1.5f, a.wood);
      Point head = Along(hand, dir, 9);
      float out = side ? 1.0f : -1.0f;  // the blade faces forward or outward
      Point edge{head.x + across.x * 4 * out * (side ? -1 : 1),
                 head.y + across.y * 4 * out * (side ? -1 : 1)};
      ShadePolygon(c,
                   {{head.x, head.y - 2.5f},
                    {edge.x, edge.y - 3.5f},
                    {edge.x, edge.y + 3.0f},
                    {head.x, head.y + 2.0f}},
                   a.steel, 0.3f, 1.0f);
      break;
    }
    case Weapon::Spear:
    case Weapon::Fork:
      rod(-6, 15, 1.5f, a.wood);
      // Both share the shaft, which ends at 15. The spear's point goes on from there to 19; the
      // fork's three tines start at 14, overlapping the wood, and reach 17.
      if (weapon == Weapon::Spear) {
        Point tip = Along(hand, dir, 15);
        ShadePolygon(c,
                     {Along(tip, dir, 4),
                      {tip.x + across.x * 1.8f, tip.y + across.y * 1.8f},
                      {tip.x - across.x * 1.8f, tip.y - across.y * 1.8f}},
                     a.steel, 0.3f, 1.0f);
      } else {
        Point base = Along(hand, dir, 14);
        for (float k : {-2.0f, 0.0f, 2.0f}) {
          Point p{base.x + across.x * k, base.y + across.y * k};
          ShadeRod(c, p, Along(p, dir, 3), 1.2f, a.steel);
        }
        // The crossbar joins the feet of the outer tines, 2 to either side of the shaft.
        ShadeRod(c, {base.x - across.x * 2, base.y - across.y * 2},
                 {base.x + across.x * 2, base.y + across.y * 2}, 1.2f, a.steel);
      }
      break;
    case Weapon::Staff:
    case Weapon::SerpentStaff:
      rod(-6, 14, 1.6f, weapon == Weapon::Staff ? a.wood : a.lime);
      {
        // The knob has radius 2 round 15, so it overlaps the shaft's end at 14 and leaves no gap.
        Point top = Along(hand, dir, 15);
        ShadeEllipse(c, top.x, top.y, 2.0f, 2.0f, weapon == Weapon::Staff ? a.ice : a.red, 0.4f,
                     1.0f);
      }
      break;
    case Weapon::Wand:
    case Weapon::IceWand: {
      rod(-1, 6, 1.3f, weapon == Weapon::Wand ? a.purple : a.ice);
      Point tip = Along(hand, dir, 7);
      const Ramp& glow = weapon == Weapon::Wand ? a.gold : a.ice;
      // A bright pixel with four dimmer neighbours makes the glow. All five truncate the same tip,
      // so the cross keeps its shape wherever the hand is.
      c.Set(static_cast<int>(tip.x), static_cast<int>(tip.y), glow[6]);
      c.Set(static_cast<int>(tip.x) - 1, static_cast<int>(tip.y), glow[4]);
      c.Set(static_cast<int>(tip.x) + 1, static_cast<int>(tip.y), glow[4]);
      c.Set(static_cast<int>(tip.x), static_cast<int>(tip.y) - 1, glow[4]);
      c.Set(static_cast<int>(tip.x), static_cast<int>(tip.y) + 1, glow[4]);
      break;
    }
    case Weapon::Mace:
    case Weapon::Club: {
      rod(-2, 7, 1.5f, weapon == Weapon::Mace ? a.wood : a.leather);
      Point head = Along(hand, dir, 8.5f);
      ShadeEllipse(c, head.x, head.y, 2.5f, 2.5f, weapon == Weapon::Mace ? a.steel : a.wood, 0.2f,
                   1.0f);
      // The spikes stand 3 pixels from the centre, just outside the head's radius of 2.5; the club
      // stays smooth.
      if (weapon == Weapon::Mace) {
        c.Set(static_cast<int>(head.x), static_cast<int>(head.y) - 3, a.steel[5]);
        c.Set(static_cast<int>(head.x) - 3, static_cast<int>(head.y), a.steel[5]);
        c.Set(static_cast<int>(head.x) + 3, static_cast<int>(head.y), a.steel[5]);
      }
      break;
    }
    case Weapon::Bow: {
      // An arc of wood with its string, held upright. From the side the hand draws the string and
      // the bow bends forward; from the front the hand holds the grip out from the body and the
      // string runs down beside it. The bow carries its own dark rim: it is drawn after the
      // figure's outline, which would fill the belly between wood and string.
      float depth = side ? 3.0f : 4.0f;
      // From the front the string is 4 right of the hand and the wood bends back by 4, so the
      // middle of the bow falls on the hand. From the side the string is 1.5 before the hand and
      // the wood bends up to 3 further forward.
      float bx = side ? hand.x + 1.5f : hand.x + depth;  // the string
      int out = side ? 1 : -1;
      for (int k = -9; k <= 9; ++k) {
        // A parabola: the full depth at k = 0 and nothing at k = -9 and 9, where wood and string
        // meet. With depth 3, k = 6 gives 3 * (1 - 36 / 81), about 1.7.
        float bend = depth * (1.0f - (k * k) / 81.0f);
        int x = static_cast<int>(std::lround(bx + out * bend));
        int y = static_cast<int>(hand.y) + k;
        bool tip = std::abs(k) >= 8;
        c.Set(x, y, a.wood[tip ? 2 : 5]);
        c.Set(x + out, y, a.wood[tip ? 1 : 2]);
        c.Set(x + 2 * out, y, a.ink);
      }
      c.Line(static_cast<int>(bx), static_cast<int>(hand.y) - 8, static_cast<int>(bx),
             static_cast<int>(hand.y) + 8, a.bone[6]);
      if (!side) {  // the grip, wrapped in leather
        // bx - depth is where the bend is deepest, so the leather covers the wood's two columns
        // there, gx and gx - 1.
        int gx = static_cast<int>(std::lround(bx - depth));
        c.FillRect(gx - 1, static_cast<int>(hand.y) - 1, gx, static_cast<int>(hand.y) + 1,
                   a.leather[3]);
      }
      break;
    }
    case Weapon::Claws:
      for (int k = -1; k <= 1; ++k) {
        // Three claws 1.2 apart: from the side all lean forward by 2, from the front the outer two
        // spread by 0.5.
        Point base{hand.x + k * 1.2f, hand.y + 1.0f};
        ShadeRod(c, base, {base.x + (side ? 2.0f : k * 0.5f), base.y + 2.5f}, 1.0f, a.bone);
      }
      break;
  }
}

// Mouth and end must be different points, because the direction in which the feathers stand out is
// their difference divided by its length. The feathers are drawn after the case, start side by
// side across the mouth and reach 3 beyond it.
void DrawQuiver(Canvas& c, const ArtRamps& a, Point mouth, Point end) {
  ShadeRod(c, mouth, end, 3.0f, a.leather, 0.15f, 0.75f);
  float dx = mouth.x - end.x, dy = mouth.y - end.y, len = std::hypot(dx, dy);
  Point out{dx / len, dy / len}, across{-out.y, out.x};
  const int16_t feathers[] = {a.red[5], a.snow[6], a.red[4]};
  for (int k = -1; k <= 1; ++k) {
    Point root{mouth.x + across.x * k * 1.3f, mouth.y + across.y * k * 1.3f};
    c.Line(static_cast<int>(std::lround(root.x)), static_cast<int>(std::lround(root.y)),
           static_cast<int>(std::lround(root.x + out.x * 3)),
           static_cast<int>(std::lround(root.y + out.y * 3)), feathers[k + 1]);
  }
}

}  // namespace content::art
