#include "content/art/attack_pictures.h"

#include <cmath>
#include <vector>

#include "content/art/effect_shapes.h"
#include "content/art/noise.h"
#include "content/art/paint.h"
#include "content/art/weapons.h"

namespace content::art {

namespace {

constexpr float kPi = 3.14159265f;

float Distance(float x, float y, Point p) {
  return std::hypot(x - p.x, y - p.y);
}

// The sliver inside the outer disc and outside the inner one: the trail a blade leaves. It is
// lightest along the outer rim, the edge that cut, and tapers to points where the discs cross.
void Crescent(Canvas& c, const Ramp& ramp, Point outer, float outerR, Point inner, float innerR,
              float lo, float hi) {
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      float toRim = outerR - Distance(x + 0.5f, y + 0.5f, outer);
      float fromInner = Distance(x + 0.5f, y + 0.5f, inner) - innerR;
      if (toRim < 0 || fromInner < 0) continue;
      c.Set(x, y, ramp.At(lo + (hi - lo) * fromInner / (fromInner + toRim + 0.01f)));
    }
}

// A jagged star of alternating long and short points, each a little uneven.
void JaggedStar(Canvas& c, const Ramp& ramp, Point centre, float outerR, float innerR, int points,
                uint32_t seed, float lo, float hi) {
  std::vector<Point> corners;
  for (int k = 0; k < 2 * points; ++k) {
    float ang = k * kPi / points + 0.2f;
    float r = (k % 2 == 0 ? outerR : innerR) * (0.8f + 0.35f * Random01(k, 0, seed));
    corners.push_back({centre.x + std::cos(ang) * r, centre.y + std::sin(ang) * r});
  }
  ShadePolygon(c, corners, ramp, lo, hi);
}

// An elliptic ring with a few gaps, as a shock wave spreads from a blow.
void Ring(Canvas& c, int16_t colour, Point centre, float rx, float ry, float width, uint32_t seed) {
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      float nx = (x - centre.x) / rx, ny = (y - centre.y) / ry;
      float d = std::sqrt(nx * nx + ny * ny);
      int sector = static_cast<int>((std::atan2(ny, nx) + kPi) / (2 * kPi) * 12) % 12;
      if (std::fabs(d - 1.0f) * rx <= width / 2 && Hash(sector, 0, seed) % 4 != 0)
        c.Set(x, y, colour);
    }
}

// A mark drawn along a curve from p0 through the pull of p1 to p2, widest in its middle.
void Gash(Canvas& c, const Ramp& ramp, Point p0, Point p1, Point p2, float width) {
  auto at = [&](float t) {
    float u = 1 - t;
    return Point{u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x,
                 u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y};
  };
  constexpr int kSteps = 16;
  for (int k = 0; k < kSteps; ++k) {
    float t0 = static_cast<float>(k) / kSteps, t1 = static_cast<float>(k + 1) / kSteps;
    float w = 0.6f + width * std::sin((t0 + t1) / 2 * kPi);
    ShadeRod(c, at(t0), at(t1), w, ramp, 0.25f, 0.9f);
  }
  for (int k = 3; k < kSteps - 3; ++k) {
    Point p = at(static_cast<float>(k) / kSteps);
    c.Set(static_cast<int>(p.x), static_cast<int>(p.y), ramp[ramp.Size() - 1]);
  }
}

// A blade's slash: one broad bright arc swept from the upper left down to the lower right, with a
// fainter echo inside it and a glint where the edge left off.
Canvas Slash(const ArtRamps& a) {
  Canvas c(31, 31);
  Crescent(c, a.ice, {12, 19}, 17, {7, 24}, 16.5f, 0.3f, 0.7f);
  Crescent(c, a.snow, {12, 19}, 17, {9, 22}, 16.0f, 0.55f, 1.0f);
  Canvas echo(31, 31);
  Crescent(echo, a.ice, {13, 18}, 11, {10, 21}, 10.5f, 0.4f, 0.8f);
  c.Blit(echo, 0, 0);
  c.Outline(a.ink);
  Sparkles(c, a.snow, 3, 81);
  return c;
}

// The axe's chop, seen from the side as it lands: the haft level, the head hanging from its far
// end with the edge down, the air it split streaming above and splinters thrown out where it bit.
Canvas Chop(const ArtRamps& a) {
  Canvas c(31, 31);
  Shard(c, a.gold, {11, 26}, {0, 23}, 1.6f);
  Shard(c, a.gold, {11, 26}, {23, 22}, 1.6f);
  Shard(c, a.fire, {11, 27}, {2, 30}, 1.3f);
  Shard(c, a.fire, {11, 27}, {22, 30}, 1.3f);
  Rock(c, a, 3, 18, 1.6f);
  Rock(c, a, 22, 17, 1.4f);
  ShadeRod(c, {30, 7}, {6, 10}, 2.6f, a.wood, 0.2f, 0.85f);
  // The blade flares from the socket to a curved edge; its back is hollowed into a beard.
  ShadePolygon(c,
               {{8, 8},
                {14, 8},
                {15, 12},
                {16, 16},
                {19, 21},
                {17, 24},
                {11, 25.5f},
                {5, 24},
                {3, 21},
                {6, 16},
                {7, 12}},
               a.steel, 0.3f, 1.0f);
  ShadeRect(c, 8, 8, 14, 11, a.stone, 0.3f, 0.8f);
  c.Line(4, 22, 6, 24, a.snow[7]);
  c.Line(7, 25, 16, 24, a.snow[7]);
  c.Outline(a.ink);
  for (int k = 0; k < 4; ++k) {
    int x = 4 + k * 4;
    c.Line(x, 0, x, 3 + (k % 2) * 2, a.snow.At(0.6f + 0.1f * k));
  }
  return c;
}

// The mace's impact: a spiked head driven into a great star of fire.
Canvas Smash(const ArtRamps& a) {
  Canvas c(31, 31);
  JaggedStar(c, a.fire, {15, 16}, 15, 7, 9, 82, 0.35f, 1.0f);
  JaggedStar(c, a.gold, {15, 16}, 8, 4, 7, 83, 0.6f, 1.0f);
  ShadeRod(c, {30, 0}, {20, 10}, 2.2f, a.wood, 0.2f, 0.85f);
  for (int k = 0; k < 8; ++k) {
    float ang = k * kPi / 4;
    Shard(c, a.steel, {17 + std::cos(ang) * 3, 13 + std::sin(ang) * 3},
          {17 + std::cos(ang) * 6, 13 + std::sin(ang) * 6}, 1.2f);
  }
  ShadeEllipse(c, 17, 13, 3.8f, 3.8f, a.steel, 0.2f, 1.0f);
  c.Outline(a.ink);
  return c;
}

// The staff's blow: a long swing round the hand that ends in rings of force round its head.
Canvas Sweep(const ArtRamps& a) {
  Canvas c(31, 31);
  Ring(c, a.ice[a.ice.Size() - 1], {19, 11}, 5, 5, 1.5f, 84);
  Ring(c, a.teal.At(0.7f), {19, 11}, 9, 8.5f, 1.5f, 85);
  ShadeRod(c, {4, 29}, {17, 13}, 2.2f, a.wood, 0.2f, 0.85f);
  ShadeEllipse(c, 18, 12, 2.6f, 2.6f, a.ice, 0.4f, 1.0f);
  c.Outline(a.ink);
  // The path of the swing, fading away from where the staff is now.
  for (float r : {13.0f, 17.0f, 21.0f})
    for (float ang = -1.75f; ang < -1.0f; ang += 0.02f)
      c.Set(static_cast<int>(4 + std::cos(ang) * r), static_cast<int>(29 + std::sin(ang) * r),
            a.teal.At(0.2f + (ang + 1.75f)));
  Sparkles(c, a.teal, 4, 86);
  return c;
}

// The spear's thrust: the point driven straight ahead out of a rush of speed lines into a flash
// where it goes in.
Canvas Thrust(const ArtRamps& a) {
  Canvas c(31, 31);
  ShadeRod(c, {0, 19}, {15, 16}, 2.2f, a.wood, 0.2f, 0.85f);
  ShadePolygon(c, {{14, 16}, {19, 13}, {27, 14.5f}, {19, 18}}, a.steel, 0.3f, 1.0f);
  c.Line(17, 15, 26, 14, a.snow[7]);
  c.FillRect(13, 15, 14, 18, a.gold[4]);
  c.Outline(a.ink);
  struct Streak {
    int y, from, to;
  };
  for (Streak s : {Streak{9, 3, 13}, {12, 0, 15}, {22, 0, 13}, {25, 4, 11}})
    c.Line(s.from, s.y, s.to, s.y - 1, a.snow.At(0.5f + 0.03f * (s.to - s.from)));
  // The flash where the point goes in.
  c.Line(29, 9, 29, 19, a.gold[a.gold.Size() - 1]);
  c.Line(28, 11, 30, 11, a.snow[6]);
  c.Line(28, 17, 30, 17, a.snow[6]);
  return c;
}

// A volley of arrows in flight, feathered, each trailing the line of its flight.
Canvas Volley(const ArtRamps& a) {
  Canvas c(31, 31);
  const Point dir{0.92f, 0.39f}, across{-0.39f, 0.92f};
  for (Point tail : {Point{3, 2}, Point{7, 11}, Point{2, 19}}) {
    Point head{tail.x + dir.x * 17, tail.y + dir.y * 17};
    c.Line(0, static_cast<int>(tail.y - dir.y * tail.x / dir.x), static_cast<int>(tail.x),
           static_cast<int>(tail.y), a.snow[3]);
    ShadeRod(c, tail, head, 1.3f, a.wood, 0.3f, 0.9f);
    Shard(c, a.steel, {head.x - dir.x, head.y - dir.y}, {head.x + dir.x * 4, head.y + dir.y * 4},
          2.0f);
    for (float side : {-1.0f, 1.0f}) {
      Point root{tail.x + dir.x * 3.5f, tail.y + dir.y * 3.5f};
      Point tip{tail.x + across.x * side * 2.5f, tail.y + across.y * side * 2.5f};
      c.Line(static_cast<int>(root.x), static_cast<int>(root.y), static_cast<int>(tip.x),
             static_cast<int>(tip.y), side < 0 ? a.red[5] : a.snow[6]);
    }
  }
  c.Outline(a.ink);
  Burst(c, a.gold, 26, 19, 4, 8);
  return c;
}

// Throwing stars spinning in, each with the streak of its flight behind it.
Canvas Stars(const ArtRamps& a) {
  Canvas c(31, 31);
  const Point centres[] = {{7, 23}, {23, 17}, {14, 7}};
  for (int k = 0; k < 3; ++k) {
    Point p = centres[k];
    for (int r = 0; r < 4; ++r) {
      float ang = r * kPi / 2 + k * 0.5f;
      Point tip{p.x + std::cos(ang) * 6.5f, p.y + std::sin(ang) * 6.5f};
      Point side{p.x + std::cos(ang + 0.9f) * 2.5f, p.y + std::sin(ang + 0.9f) * 2.5f};
      ShadePolygon(c, {p, tip, side}, a.steel, 0.35f, 1.0f);
    }
  }
  c.Outline(a.ink);
  for (Point p : centres) {
    c.Set(static_cast<int>(p.x), static_cast<int>(p.y), a.ink);
    for (int k = 0; k < 3; ++k)
      c.Set(static_cast<int>(p.x) - 8 - k, static_cast<int>(p.y) + 4 + k / 2,
            a.snow.At(0.7f - 0.15f * k));
  }
  return c;
}

// Three claw marks raked down together.
Canvas Rake(const ArtRamps& a) {
  Canvas c(31, 31);
  for (int k = 0; k < 3; ++k) {
    float x = 6 + k * 7.0f;
    Gash(c, a.red, {x + 3, 2}, {x - 3, 14}, {x + 2, 28}, 2.0f);
  }
  c.Outline(a.ink);
  return c;
}

// The wand's bolt: a trail of sparks from the tip to a burst of magic on the foe.
Canvas Spell(const ArtRamps& a) {
  Canvas c(31, 31);
  Burst(c, a.purple, 21, 10, 9, 10);
  JaggedStar(c, a.gold, {21, 10}, 4, 2, 5, 87, 0.6f, 1.0f);
  for (int k = 0; k < 6; ++k) {
    float t = (k + 1) / 7.0f;
    int x = static_cast<int>(10 + 11 * t - 3 * std::sin(t * kPi));
    int y = static_cast<int>(19 - 9 * t - 3 * std::sin(t * kPi));
    c.Set(x, y, a.gold[a.gold.Size() - 1]);
    if (k % 2 == 0) c.Set(x + 1, y, a.purple.At(0.8f));
  }
  Canvas wand(31, 31);
  DrawWeapon(wand, a, Weapon::Wand, {6, 25}, true);
  c.Blit(wand, 0, 0);
  c.Outline(a.ink);
  Sparkles(c, a.gold, 5, 68);
  return c;
}

}  // namespace

std::optional<Canvas> WeaponBlow(const ArtRamps& a, const std::string& s) {
  if (s == "SwdAtt") return Slash(a);
  if (s == "Axeatt") return Chop(a);
  if (s == "MaceAtt") return Smash(a);
  if (s == "StaffAtt") return Sweep(a);
  if (s == "LandSAtt") return Thrust(a);
  if (s == "Arrowatt") return Volley(a);
  if (s == "StarAtt") return Stars(a);
  if (s == "Clawatt") return Rake(a);
  if (s == "WandAtt") return Spell(a);
  return std::nullopt;
}

}  // namespace content::art
