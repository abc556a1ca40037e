/*
 * Paints battle monsters back to front on 31 by 31 canvases: what is drawn later covers what came
 * before, so the order of the calls decides what lies in front. DrawBeast and DrawFlyer fix the
 * body's centre and hang limbs, head and features on offsets from it, while DrawBlob uses fixed
 * coordinates. A look hands over its colours as pointers; body must be set, and so must wing for a
 * flyer or a winged beast. The canvas gets its ink outline last and is returned by value, with no
 * state kept between calls.
 */
#include "content/art/creatures.h"

#include <cmath>

#include "content/art/paint.h"

namespace content::art {

Canvas DrawBeast(const ArtRamps& a, const BeastLook& l) {
  Canvas c(31, 31);
  const Ramp& body = *l.body;
  const Ramp& belly = l.belly ? *l.belly : body;
  // Worked out from the ground up, so the feet stay on row 30 whatever the look: with legs of 6
  // and a half height of 6 the body's centre is 30 - 6 - 6 + 1 = 19.
  float cx = 14, bottom = 30, cy = bottom - l.legLength - l.height + 1;
  // Colour 0 counts as a chosen eye; a negative value falls back to ink.
  int16_t eye = l.eye >= 0 ? l.eye : a.ink;
  if (l.wings)
    ShadePolygon(c, {{cx - 2, cy - 2}, {cx - 12, cy - 14}, {cx + 6, cy - 6}}, *l.wing, 0.2f, 0.9f);
  // Far legs, then the body, then the near legs.
  for (float x : {cx - l.length * 0.6f + 1, cx + l.length * 0.55f + 1})
    ShadeRod(c, {x, cy}, {x, bottom - 1}, 2.5f, body, 0.0f, 0.4f);
  if (l.longTail)
    for (int k = 0; k < 12; ++k)
      c.Set(static_cast<int>(cx - l.length - k * 0.8f),
            static_cast<int>(cy + std::sin(k * 0.5f) * 2), body[2]);
  else
    ShadeRod(c, {cx - l.length + 1, cy - 1}, {cx - l.length - 2, cy - 4}, 2.5f, body, 0.2f, 0.7f);
  ShadeEllipse(c, cx, cy, l.length, l.height, body, 0.15f, 0.9f);
  ShadeEllipse(c, cx + 1, cy + l.height * 0.45f, l.length * 0.7f, l.height * 0.45f, belly, 0.3f,
               0.8f);
  // The near pair stands one pixel left of the far pair, in lighter shades, and goes over the
  // body. The rods aim at row 29 and the dark feet then fill row 30.
  for (float x : {cx - l.length * 0.6f, cx + l.length * 0.55f}) {
    ShadeRod(c, {x, cy + 1}, {x - 0.5f, bottom - 1}, 2.5f, body, 0.2f, 0.8f);
    c.FillRect(static_cast<int>(x) - 2, static_cast<int>(bottom), static_cast<int>(x) + 1,
               static_cast<int>(bottom), body[0]);
  }
  // Anchor for the whole head, at the upper front of the body; the default look gives (24, 14).
  // Heads, mane, tusks and eye are offsets from it, so they follow a longer or taller body.
  float hx = cx + l.length - 1, hy = cy - l.height + 1;
  switch (l.head) {
    case BeastLook::Head::Wolf:
      ShadeEllipse(c, hx + 2, hy, 4, 3.5f, body, 0.2f, 1.0f);
      ShadePolygon(c, {{hx + 4, hy - 1}, {hx + 10, hy + 1}, {hx + 9, hy + 3}, {hx + 4, hy + 3}},
                   body, 0.2f, 0.9f);
      ShadePolygon(c, {{hx, hy - 3}, {hx + 1, hy - 8}, {hx + 3, hy - 3}}, body, 0.3f, 0.9f);
      c.Set(static_cast<int>(hx + 10), static_cast<int>(hy + 1), a.ink);
      c.Line(static_cast<int>(hx + 5), static_cast<int>(hy + 3), static_cast<int>(hx + 9),
             static_cast<int>(hy + 3), a.bone[4]);
      break;
    case BeastLook::Head::Rat:
      ShadePolygon(c, {{hx - 1, hy - 2}, {hx + 9, hy + 3}, {hx - 1, hy + 5}}, body, 0.2f, 0.9f);
      ShadeEllipse(c, hx, hy - 3, 2.2f, 2.2f, a.pink, 0.3f, 0.9f);
      c.Set(static_cast<int>(hx + 9), static_cast<int>(hy + 3), a.pink[2]);
      break;
    case BeastLook::Head::Boar:
      ShadeEllipse(c, hx + 3, hy + 3, 5, 4, body, 0.2f, 0.9f);
      ShadeRect(c, static_cast<int>(hx + 6), static_cast<int>(hy + 2), static_cast<int>(hx + 9),
                static_cast<int>(hy + 5), a.pink, 0.2f, 0.7f);
      ShadePolygon(c, {{hx, hy}, {hx + 1, hy - 4}, {hx + 3, hy}}, body, 0.3f, 0.8f);
      break;
    case BeastLook::Head::Hare:
      ShadeEllipse(c, hx + 2, hy + 1, 3.5f, 3, body, 0.3f, 1.0f);
      ShadeRod(c, {hx + 1, hy - 1}, {hx - 1, hy - 9}, 2, body, 0.4f, 1.0f);
      ShadeRod(c, {hx + 2.5f, hy - 1}, {hx + 2, hy - 9}, 2, body, 0.3f, 0.9f);
      c.Set(static_cast<int>(hx + 5), static_cast<int>(hy + 3), a.bone[6]);
      break;
    case BeastLook::Head::Mammoth:
      ShadeEllipse(c, hx + 1, hy + 2, 5, 5, body, 0.2f, 0.9f);
      ShadeRod(c, {hx + 5, hy + 4}, {hx + 7, hy + 14}, 2.5f, body, 0.2f, 0.8f);
      ShadeEllipse(c, hx - 1, hy + 2, 2.5f, 4, body, 0.05f, 0.5f);  // the ear
      break;
    case BeastLook::Head::Lion:
      ShadeEllipse(c, hx + 2, hy, 4, 4, a.skin, 0.3f, 1.0f);
      break;
    case BeastLook::Head::Eagle:
      ShadeEllipse(c, hx + 2, hy - 1, 3.5f, 3.5f, a.snow, 0.4f, 1.0f);
      ShadePolygon(c, {{hx + 5, hy - 2}, {hx + 9, hy}, {hx + 5, hy + 1}}, a.gold, 0.4f, 1.0f);
      break;
  }
  if (l.mane) {
    for (int k = 0; k < 9; ++k)
      c.Set(static_cast<int>(hx - 2 + (k % 3)), static_cast<int>(hy - 3 + k), a.fire[2 + k % 3]);
    ShadeEllipse(c, hx, hy + 1, 3, 5, a.fire, 0.1f, 0.6f);
    // The mane has just covered the middle of the head, so the face is painted again on top.
    ShadeEllipse(c, hx + 3, hy + 0.5f, 3, 3, a.skin, 0.3f, 1.0f);
  }
  if (l.tusks) {
    ShadeRod(c, {hx + 6, hy + 5}, {hx + 8, hy + 1}, 1.5f, a.bone, 0.4f, 1.0f);
    if (l.head == BeastLook::Head::Mammoth)
      ShadeRod(c, {hx + 4, hy + 7}, {hx + 10, hy + 9}, 2, a.bone, 0.4f, 1.0f);
  }
  c.Set(static_cast<int>(hx + 3), static_cast<int>(hy), eye);
  c.Outline(a.ink);
  return c;
}

Canvas DrawFlyer(const ArtRamps& a, const FlyerLook& l) {
  Canvas c(31, 31);
  float s = l.size;
  float cx = 15, cy = 16;
  const Ramp& wing = *l.wing;
  // Draws one wing: dir is -1 for the left and 1 for the right, mirroring the outer points about
  // cx. The left wing goes down before the body and the right one after it, which gives the flyer
  // depth.
  auto wingShape = [&](float dir) {
    switch (l.wings) {
      case FlyerLook::Wings::Bat:
        ShadePolygon(c,
                     {{cx, cy - 2},
                      {cx + dir * 14 * s, cy - 9 * s},
                      {cx + dir * 12 * s, cy + 1},
                      {cx + dir * 8 * s, cy - 1},
                      {cx + dir * 5 * s, cy + 4}},
                     wing, 0.1f, 0.8f);
        break;
      case FlyerLook::Wings::Bird:
        ShadePolygon(c,
                     {{cx - 2, cy - 2},
                      {cx + dir * 14 * s, cy - 11 * s},
                      {cx + dir * 13 * s, cy - 6 * s},
                      {cx + dir * 9 * s, cy + 3}},
                     wing, 0.2f, 0.9f);
        break;
      case FlyerLook::Wings::Insect:
        ShadeEllipse(c, cx + dir * 6 * s, cy - 7 * s, 6 * s, 3.5f * s, wing, 0.4f, 1.0f);
        break;
    }
  };
  wingShape(-1);
  ShadeEllipse(c, cx, cy + 1, 5 * s, 6 * s, *l.body, 0.15f, 0.9f);
  // Bands every third row, put on before the head so that it stays plain. Opaque skips the
  // background and the width test keeps to the body: at size 1 that is rows 13, 16, 19 and 22,
  // columns 11 to 19.
  if (l.stripes)
    for (int y = static_cast<int>(cy - 3 * s); y < cy + 7 * s; y += 3)
      for (int x = 0; x < 31; ++x)
        if (c.Opaque(x, y) && std::fabs(x - cx) < 5 * s) c.Set(x, y, a.dark[1]);
  float hx = cx + 4 * s, hy = cy - 5 * s;
  ShadeEllipse(c, hx, hy, 3.5f * s, 3.2f * s, l.baldHead ? a.pink : *l.body, 0.3f, 1.0f);
  // The head's place and size scale with s, but beak, ears, fang and eyes keep fixed pixel offsets
  // from it.
  if (l.wings == FlyerLook::Wings::Bird)
    ShadePolygon(c, {{hx + 2, hy - 1}, {hx + 7, hy + 1}, {hx + 2, hy + 2}}, a.gold, 0.4f, 1.0f);
  if (l.wings == FlyerLook::Wings::Bat) {
    ShadePolygon(c, {{hx - 2, hy - 2}, {hx - 2, hy - 6}, {hx, hy - 3}}, *l.body, 0.2f, 0.8f);
    ShadePolygon(c, {{hx + 1, hy - 2}, {hx + 2, hy - 6}, {hx + 3, hy - 2}}, *l.body, 0.2f, 0.8f);
    c.Set(static_cast<int>(hx + 2), static_cast<int>(hy + 2), a.bone[6]);
  }
  if (l.wings == FlyerLook::Wings::Insect) {
    ShadePolygon(c, {{cx - 4, cy + 5}, {cx - 1, cy + 6}, {cx - 6, cy + 10}}, a.dark, 0.2f,
                 0.6f);  // sting
    c.Line(static_cast<int>(hx), static_cast<int>(hy - 3), static_cast<int>(hx + 3),
           static_cast<int>(hy - 7), a.dark[1]);
  }
  int16_t eye = l.eye >= 0 ? l.eye : a.ink;
  c.Set(static_cast<int>(hx + 1), static_cast<int>(hy), eye);
  c.Set(static_cast<int>(hx + 2), static_cast<int>(hy), eye);
  // Feet.
  c.Line(static_cast<int>(cx - 1), static_cast<int>(cy + 7 * s), static_cast<int>(cx - 2),
         static_cast<int>(cy + 9 * s), a.dark[2]);
  c.Line(static_cast<int>(cx + 2), static_cast<int>(cy + 7 * s), static_cast<int>(cx + 3),
         static_cast<int>(cy + 9 * s), a.dark[2]);
  wingShape(1);
  c.Outline(a.ink);
  return c;
}

Canvas DrawBlob(const ArtRamps& a, const Ramp& body, bool translucent) {
  Canvas c(31, 31);
  ShadePolygon(c, {{4, 29}, {27, 29}, {24, 20}, {17, 10}, {14, 10}, {7, 20}}, body, 0.15f, 0.9f);
  ShadeEllipse(c, 15.5f, 21, 11, 8.5f, body, 0.15f, 0.95f);
  ShadeEllipse(c, 15.5f, 13, 3, 3.5f, body, 0.3f, 1.0f);
  // Dapples every fifth diagonal where the blob is opaque. This comes before the eyes, so their
  // whites and pupils stay whole.
  if (translucent)
    for (int y = 14; y < 29; ++y)
      for (int x = 6; x < 26; ++x)
        if ((x + y) % 5 == 0 && c.Opaque(x, y)) c.Set(x, y, body[5]);
  c.FillRect(11, 19, 13, 22, a.snow[7]);
  c.FillRect(18, 19, 20, 22, a.snow[7]);
  // The pupils fill the right two columns and lower three rows of the whites, so the blob looks
  // ahead to the right.
  c.FillRect(12, 20, 13, 22, a.ink);
  c.FillRect(19, 20, 20, 22, a.ink);
  c.Line(13, 26, 18, 26, body[0]);
  c.Set(9, 16, body[6]);
  c.Set(10, 15, body[6]);
  c.Outline(a.ink);
  return c;
}

}  // namespace content::art
