/*
 * Turns an effect's stem into a 31 by 31 picture by composing shapes, weapons and a little text on
 * a fresh canvas. EffectFigure first offers the stem to WeaponBlow, then tries its own branches,
 * which compare the exact spelling and return as soon as one matches. Within a branch the order of
 * calls is the layering: later shapes cover earlier ones, and the ink outline normally comes last.
 * A stem that matches nothing still gets a picture, with colours chosen by a hash of its text.
 */
#include "content/art/effects.h"

#include <cmath>

#include "content/art/attack_pictures.h"
#include "content/art/effect_shapes.h"
#include "content/art/figure.h"
#include "content/art/noise.h"
#include "content/art/paint.h"
#include "content/art/pixel_font.h"
#include "content/art/weapons.h"

namespace content::art {

const std::vector<std::string>& FixedEffectStems() {
  // Built once on the first call, so the returned reference stays valid afterwards. The names from
  // Axeatt to WandAtt have no branch in EffectFigure and count on WeaponBlow to know them;
  // otherwise they would end in the general burst.
  static const std::vector<std::string> kStems = {
      // The enemies' abilities.
      "Fire", "Punch", "GobBite", "EarthQua", "Lightnig", "Meteor", "Canyon", "Freeze", "Ice",
      "Electric", "NinjFlip", "Wind", "Tornado", "Hurrican", "Kick", "FireBreh", "IceBreth",
      "LightBre", "Stafftrw",
      // The support items in battle.
      "Revive", "Boost", "Shield",
      // The blows of the weapon kinds.
      "Hit", "Miss", "Axeatt", "SwdAtt", "StarAtt", "StaffAtt", "Clawatt", "MaceAtt", "LandSAtt",
      "Arrowatt", "WandAtt"};
  return kStems;
}

namespace {

constexpr float kPi = 3.14159265f;

// Puts the weapon on a canvas of its own, so that a branch can lay it over its effect with Blit.
// The final argument is the same side-view flag that DrawFigure passes on.
Canvas Weapon31(const ArtRamps& a, Weapon weapon, Point hand) {
  Canvas c(31, 31);
  DrawWeapon(c, a, weapon, hand, true);
  return c;
}

// The sheet hangs from a roller at row 14 and the emblem stands above it. Kind picks the emblem: 0
// flames, 1 rocks, 2 a swirl, 3 a bolt; another value leaves the scroll bare. The rocks take their
// colour from a.rock, so element has no effect for kind 1.
Canvas Scroll(const ArtRamps& a, const Ramp& element, int kind) {
  Canvas c(31, 31);
  ShadeRect(c, 7, 14, 23, 27, a.bone, 0.4f, 1.0f);
  ShadeRod(c, {6, 14}, {24, 14}, 3, a.leather, 0.3f, 0.9f);
  ShadeRod(c, {6, 27}, {24, 27}, 3, a.leather, 0.3f, 0.9f);
  for (int y = 17; y < 26; y += 2) c.Line(10, y, 20, y, a.bone[1]);
  if (kind == 0) Flames(c, element, 15, 13, 12, 7, 5);
  if (kind == 1) {
    Rock(c, a, 9, 6, 3);
    Rock(c, a, 17, 3, 2.5f);
    Rock(c, a, 22, 8, 3);
  }
  if (kind == 2) Swirl(c, element, 15, 7, 7, 1.6f);
  if (kind == 3) Bolt(c, element, {18, 0}, {13, 13}, 9);
  c.Outline(a.ink);
  return c;
}

Canvas Bottle(const ArtRamps& a, const Ramp& liquid) {
  Canvas c(31, 31);
  ShadeEllipse(c, 15, 20, 7, 7.5f, a.ice, 0.5f, 1.0f);
  // Smaller and set lower than the glass ellipse, so a rim of ice colour stays visible around the
  // liquid.
  ShadeEllipse(c, 15, 22, 6, 5.5f, liquid, 0.3f, 1.0f);
  ShadeRect(c, 13, 6, 17, 13, a.ice, 0.5f, 1.0f);
  ShadeRect(c, 12, 3, 18, 6, a.wood, 0.3f, 0.9f);
  c.Set(11, 17, a.snow[7]);
  c.Set(11, 18, a.snow[7]);
  c.Outline(a.ink);
  // Added after the outline, so the sparkles get no ink around them.
  Sparkles(c, a.gold, 4, 3);
  return c;
}

// The seed moves only the sparkles; the ten-rayed burst has the same shape for every caller. The
// result is already outlined.
Canvas Impact(const ArtRamps& a, const Ramp& ramp, uint32_t seed) {
  Canvas c(31, 31);
  Burst(c, ramp, 15, 15, 13, 10);
  Sparkles(c, a.snow, 5, seed);
  c.Outline(a.ink);
  return c;
}

}  // namespace

Canvas EffectFigure(const ArtRamps& a, const std::string& s) {
  // This comes first, so a stem that WeaponBlow answers never reaches a branch below, even if one
  // bears its name.
  if (std::optional<Canvas> blow = WeaponBlow(a, s)) return *blow;
  Canvas c(31, 31);
  // Finishes the shared canvas and returns a copy of it, so drawing done after this call would not
  // show. Passing false leaves out the ink, as the breaths, Heal and ZorvLgt do.
  auto done = [&](bool outline = true) {
    if (outline) c.Outline(a.ink);
    return c;
  };
  // Fire, ice, lightning and the breaths.
  if (s == "Fire") {
    // The three fires share the base row 30 but have different seeds, so their edges differ; the
    // two low ones come later and stand in front.
    Flames(c, a.fire, 15, 30, 26, 12, 1);
    Flames(c, a.fire, 7, 30, 14, 5, 2);
    Flames(c, a.fire, 23, 30, 16, 5, 3);
    return done();
  }
  if (s == "FireBreh") {
    Breath(c, a.fire, 11);
    return done(false);
  }
  if (s == "IceBreth") {
    Breath(c, a.ice, 12);
    return done(false);
  }
  if (s == "LightBre") {
    Breath(c, a.gold, 13);
    Bolt(c, a.gold, {2, 15}, {29, 12}, 14);
    return done(false);
  }
  if (s == "Ice" || s == "Freeze") {
    int shards = s == "Ice" ? 5 : 9;
    for (int k = 0; k < shards; ++k) {
      // The integer division centres the fan: five shards give offsets -2 to 2, nine give -4 to 4.
      // Minus half pi points straight up, as y grows downward, and each offset tilts a shard by
      // 0.35 radians. Both counts are odd; an even one would make the fan lopsided.
      float ang = -kPi / 2 + (k - shards / 2) * 0.35f;
      Point base{15 + (k - shards / 2) * 2.0f, 29};
      Shard(c, a.ice, base,
            {base.x + std::cos(ang) * 16, base.y + std::sin(ang) * (s == "Ice" ? 20 : 26)}, 2.5f);
    }
    if (s == "Freeze") Sparkles(c, a.snow, 10, 4);
    return done();
  }
  if (s == "Lightnig" || s == "Electric") {
    Bolt(c, a.gold, {16, 0}, {13, 30}, 21);
    if (s == "Electric") {
      Bolt(c, a.ice, {2, 6}, {28, 24}, 22);
      Bolt(c, a.ice, {28, 5}, {3, 26}, 23);
    }
    return done();
  }
  if (s == "Meteor") {
    for (int k = 0; k < 3; ++k) {
      float x = 6 + k * 9.0f, y = 8 + k * 7.0f;
      // The fire goes down before its rock, so the stone covers the root of the flame. The three
      // rocks land on (6, 8), (15, 15) and (24, 22), a falling diagonal.
      Flames(c, a.fire, x - 3, y, 8, 3, 30 + k);
      Rock(c, a, x, y, 3.5f);
    }
    return done();
  }
  if (s == "EarthQua" || s == "Canyon") {
    ShadeRect(c, 0, 22, 30, 30, a.rock, 0.2f, 0.8f);
    c.Line(15, 22, 12, 26, a.ink);
    c.Line(12, 26, 17, 30, a.ink);
    // The black wedge is painted over the crack, narrowing from 10 pixels at row 22 to 3 at row
    // 30.
    if (s == "Canyon") c.FillPolygon({{10, 22}, {20, 22}, {16, 30}, {13, 30}}, a.ink);
    Rock(c, a, 6, 14, 3);
    Rock(c, a, 23, 10, 4);
    Rock(c, a, 14, 5, 2.5f);
    return done();
  }
  if (s == "Wind" || s == "Tornado" || s == "Hurrican") {
    if (s == "Wind") {
      // The circles' centres lie far down, so only their upper arcs are drawn. The first crest is
      // at row 40 - 24 = 16 and each further one is 6 rows higher.
      for (int k = 0; k < 4; ++k) Swoosh(c, a.teal, 15, 40 - k * 6.0f, 24, -2.2f, -0.9f);
    } else {
      if (s == "Tornado") {
        for (int k = 0; k < 6; ++k) {
          // The radius shrinks from 13 at row 3 to 4.5 at row 24.5, which stacks the arcs into a
          // funnel.
          float y = 3 + k * 4.3f, r = 13 - k * 1.7f;
          Swoosh(c, a.stone, 15, y, r, 0.2f, kPi - 0.2f);
        }
      } else {
        // The hurricane: a great eye of wind with the debris it carries.
        Swirl(c, a.teal, 15, 15, 14, 2.6f);
        Swirl(c, a.snow, 15, 15, 10, 1.8f);
        // The remainder scatters the heights: the rocks sit at rows 5, 16, 6, 17 and 7 from left
        // to right.
        for (int k = 0; k < 5; ++k) Rock(c, a, 4 + k * 5.5f, 5 + (k * 11) % 21, 1.6f);
      }
    }
    return done();
  }
  if (s == "Punch" || s == "Kick" || s == "Hit") return Impact(a, s == "Hit" ? a.gold : a.fire, 40);
  if (s == "GobBite") {
    for (int k = 0; k < 5; ++k) {
      Shard(c, a.bone, {6 + k * 4.5f, 6}, {6 + k * 4.5f + 2, 14}, 2);
      Shard(c, a.bone, {8 + k * 4.5f, 26}, {6 + k * 4.5f + 2, 17}, 2);
    }
    return done();
  }
  if (s == "NinjFlip") {
    Swirl(c, a.dark, 15, 15, 13, 1.2f);
    Sparkles(c, a.steel, 6, 8);
    c.Blit(Weapon31(a, Weapon::Dagger, {13, 19}), 0, 0);
    return done();
  }
  if (s == "Stafftrw") {
    Swoosh(c, a.teal, 15, 15, 12, 0, 4.0f);
    c.Blit(Weapon31(a, Weapon::Staff, {8, 24}), 0, 0);
    return done();
  }
  // Support and healing.
  if (s == "Revive") {
    ShadeEllipse(c, 15, 6, 8, 2.5f, a.gold, 0.5f, 1.0f);
    // Cuts the ellipse back to transparent to leave a ring. It has to come before the sparkles, as
    // it would erase any that fell inside.
    c.FillEllipse(15, 6, 5, 1, kClear);
    for (int k = 0; k < 5; ++k) Shard(c, a.gold, {6 + k * 4.5f, 30}, {6 + k * 4.5f, 12}, 1.5f);
    Sparkles(c, a.snow, 8, 50);
    return done();
  }
  if (s == "Boost" || s == "Quicken") {
    const Ramp& r = s == "Boost" ? a.fire : a.gold;
    for (int k = 0; k < 3; ++k)
      Shard(c, r, {7 + k * 8.0f, 28}, {7 + k * 8.0f, 4.0f + (k % 2) * 4}, 3.5f);
    if (s == "Quicken")
      for (int y = 6; y < 28; y += 5) c.Line(1, y, 6, y, a.gold[6]);
    return done();
  }
  if (s == "Shield") {
    ShadeEllipse(c, 15, 15, 13, 14, a.ice, 0.4f, 1.0f);
    c.FillEllipse(15, 15, 10, 11, kClear);
    ShadePolygon(c, {{15, 6}, {22, 9}, {21, 18}, {15, 24}, {9, 18}, {8, 9}}, a.steel, 0.3f, 1.0f);
    c.FillRect(14, 9, 16, 20, a.blue[5]);
    return done();
  }
  if (s == "Heal" || s == "Cure" || s == "Restore") {
    if (s == "Heal") Sparkles(c, a.lime, 14, 60);
    if (s == "Cure") {
      HealingCross(c, a.ice, 15, 15, 8);
      Sparkles(c, a.snow, 8, 61);
    }
    if (s == "Restore") {
      ShadeEllipse(c, 15, 15, 14, 14, a.gold, 0.5f, 1.0f);
      // The hole reaches 11 pixels from the centre and the cross only 6, so cutting after the
      // cross would wipe it out.
      c.FillEllipse(15, 15, 11, 11, kClear);
      HealingCross(c, a.snow, 15, 15, 6);
      Sparkles(c, a.gold, 8, 62);
    }
    return done(s != "Heal");
  }
  if (s == "Herb") {
    ShadePolygon(c, {{6, 26}, {10, 10}, {20, 3}, {24, 12}, {17, 23}}, a.lime, 0.2f, 1.0f);
    c.Line(6, 26, 20, 6, a.leaf[1]);
    Sparkles(c, a.lime, 5, 63);
    return done();
  }
  if (s == "Potion") return Bottle(a, a.red);
  if (s == "Recover") return Bottle(a, a.blue);
  if (s == "FireScrl") return Scroll(a, a.fire, 0);
  if (s == "EarthScr") return Scroll(a, a.rock, 1);
  if (s == "WindScrl") return Scroll(a, a.teal, 2);
  if (s == "LightScr") return Scroll(a, a.gold, 3);
  if (s == "Silence") {
    ShadeEllipse(c, 15, 13, 12, 9, a.snow, 0.5f, 1.0f);
    c.FillPolygon({{8, 19}, {13, 21}, {6, 27}}, a.snow[6]);
    // Three lines side by side make one thick stroke through the speech bubble.
    c.Line(5, 4, 26, 24, a.red[5]);
    c.Line(6, 4, 27, 24, a.red[5]);
    c.Line(5, 5, 26, 25, a.red[4]);
    return done();
  }
  if (s == "Fly") {
    ShadePolygon(c, {{15, 18}, {1, 4}, {3, 14}, {8, 20}}, a.snow, 0.4f, 1.0f);
    ShadePolygon(c, {{16, 18}, {30, 4}, {28, 14}, {23, 20}}, a.snow, 0.3f, 0.9f);
    return done();
  }
  if (s == "BlkHole") {
    ShadeEllipse(c, 15, 15, 13, 12, a.purple, 0.3f, 1.0f);
    ShadeEllipse(c, 15, 15, 10, 9, a.dark, 0.0f, 0.3f);
    Swirl(c, a.purple, 15, 15, 9, 2.0f);
    return done();
  }
  if (s == "ZorvLgt") {
    // The beam is brightest in column 15 and fades to 1 - 6 / 7, about 0.14, at columns 9 and 21.
    // Dividing by 7 keeps the edge columns above zero.
    for (int x = 9; x <= 21; ++x)
      for (int y = 0; y < 31; ++y) c.Set(x, y, a.purple.At(1.0f - std::fabs(x - 15) / 7.0f));
    Sparkles(c, a.snow, 12, 64);
    return done(false);
  }
  if (s == "VineTngl") {
    for (int k = 0; k < 3; ++k) Swirl(c, a.leaf, 15, 10 + k * 8.0f, 12, 1.0f);
    Sparkles(c, a.lime, 6, 65);
    return done();
  }
  if (s == "Suplex" || s == "BackBrk" || s == "Headbutt" || s == "CntKick") {
    // Impact has already drawn its outline, so this canvas is returned directly and the extra
    // strokes on it stay without ink. Headbutt and CntKick add nothing to the burst.
    Canvas i = Impact(a, s == "Headbutt" ? a.steel : a.fire, 41);
    if (s == "Suplex") Swoosh(i, a.snow, 15, 25, 13, kPi, 2 * kPi);
    if (s == "BackBrk") {
      ShadeRod(i, {6, 15}, {24, 15}, 3, a.bone, 0.4f, 1.0f);
      i.Line(15, 12, 14, 18, a.ink);
    }
    return i;
  }
  // Named weapon strikes.
  if (s == "Slash" || s == "SixStr") {
    int strokes = s == "Slash" ? 1 : 6;
    for (int k = 0; k < strokes; ++k) {
      // Six strokes form a grid of three columns and two rows, each cut short by 8 at both ends.
      // For k = 0, dx is -8 and dy is -6, so the stroke runs from (4, 12) to (10, 6). The single
      // slash runs from (4, 26) to (26, 4).
      float dx = strokes == 1 ? 0 : (k % 3 - 1) * 8.0f,
            dy = strokes == 1 ? 0 : (k / 3 - 0.5f) * 12.0f;
      Shard(c, a.snow, {4 + dx + (strokes == 1 ? 0 : 8), 26 + dy - (strokes == 1 ? 0 : 8)},
            {26 + dx - (strokes == 1 ? 0 : 8), 4 + dy + (strokes == 1 ? 0 : 8)},
            strokes == 1 ? 2.5f : 1.2f);
    }
    return done();
  }
  if (s == "Spear" || s == "JumpStk" || s == "SharpStr") {
    c.Blit(Weapon31(a, Weapon::Spear, {8, 26}), 0, 0);
    if (s == "Spear") c.Blit(Weapon31(a, Weapon::Spear, {14, 28}), 0, 0);
    if (s == "SharpStr") Sparkles(c, a.snow, 6, 66);
    return done();
  }
  if (s == "FlnAxe" || s == "FlnSwd") {
    Flames(c, a.fire, 15, 30, 28, 11, 6);
    c.Blit(Weapon31(a, s == "FlnAxe" ? Weapon::Axe : Weapon::Sword, {10, 24}), 0, 0);
    return done();
  }
  if (s == "ElkCrg") {
    Swoosh(c, a.leather, 5, 30, 20, -1.3f, -0.1f);
    for (int side = 0; side < 2; ++side) {
      float bx = 12 + side * 8.0f;
      ShadeRod(c, {bx, 20}, {bx - 3, 8}, 2, a.bone, 0.4f, 1.0f);
      ShadeRod(c, {bx - 2, 13}, {bx + 2, 6}, 1.5f, a.bone, 0.4f, 1.0f);
    }
    return done();
  }
  if (s == "TndSpin") {
    Swirl(c, a.snow, 15, 15, 13, 2.5f);
    return done();
  }
  if (s == "MaceTrw") {
    Swoosh(c, a.snow, 15, 15, 12, 0, 4.5f);
    c.Blit(Weapon31(a, Weapon::Mace, {13, 20}), 0, 0);
    return done();
  }
  if (s == "DAShot" || s == "BowHit") {
    int arrows = s == "DAShot" ? 2 : 1;
    for (int k = 0; k < arrows; ++k) {
      // One arrow flies through row 15; a pair is centred on rows 10 and 20.
      float y = 15 + (arrows == 2 ? (k ? 5.0f : -5.0f) : 0.0f);
      ShadeRod(c, {2, y + 6}, {24, y - 6}, 1.5f, a.wood, 0.3f, 0.9f);
      Shard(c, a.steel, {23, y - 5}, {29, y - 9}, 2);
      c.Line(2, static_cast<int>(y + 6), 4, static_cast<int>(y + 3), a.red[5]);
    }
    if (s == "BowHit") Sparkles(c, a.gold, 6, 67);
    return done();
  }
  if (s == "Miss") {
    Swoosh(c, a.stone, 15, 24, 14, -2.8f, -0.3f);
    DrawPixelText(c, 4, 12, "MISS", 1, a.snow[7]);
    return done();
  }
  // Anything else: a burst in the stem's own colours.
  const Ramp* ramps[] = {&a.fire, &a.ice, &a.lime, &a.purple, &a.gold, &a.teal};
  // The hash depends on the text alone, so a stem keeps its picture. The divisor 6 must match the
  // number of ramps above.
  return Impact(a, *ramps[HashText(s.c_str()) % 6], HashText(s.c_str()));
}

}  // namespace content::art
