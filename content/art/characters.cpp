/*
 * Turns a character's stem into a finished picture. DrawCharacter fills a FigureLook with ramps,
 * headgear and weapon for the stem and hands it to DrawFigure, except for the dragon, which
 * Dragonling paints by hand. CharacterFigure then passes either result through FitInSlotRow, which
 * shifts and shortens it to suit the party slots. Elise is built the same way but skips that last
 * step, so her figure stays where DrawFigure puts it.
 */
#include "content/art/characters.h"

#include <algorithm>
#include <vector>

#include "content/art/noise.h"
#include "content/art/paint.h"

namespace content::art {

namespace {

// The small green dragon who travels with the party: a beast of its own shape.
Canvas Dragonling(const ArtRamps& a, View view) {
  // The left view is the right one flipped. The inner call asks for Right, so the recursion ends
  // after one level.
  if (view == View::Left) return Dragonling(a, View::Right).Mirrored();
  Canvas c(31, 31);
  if (view == View::Right) {
    // Later shapes cover earlier ones, so the order sets the depth: tail and wing lie behind the
    // body, while belly, legs, neck and head come over it.
    ShadePolygon(c, {{4, 24}, {10, 20}, {12, 24}, {2, 29}}, a.lime, 0.1f, 0.7f);  // tail
    ShadePolygon(c, {{9, 8}, {3, 4}, {6, 14}}, a.teal, 0.2f, 0.8f);               // wing
    ShadeEllipse(c, 14, 20, 7, 6, a.lime, 0.15f, 0.9f);
    ShadeEllipse(c, 15, 22, 4, 3.5f, a.sand, 0.4f, 0.9f);  // belly
    ShadeRod(c, {12, 24}, {11, 29}, 3, a.lime, 0.1f, 0.6f);
    ShadeRod(c, {17, 24}, {18, 29}, 3, a.lime, 0.2f, 0.8f);
    ShadeRod(c, {17, 16}, {21, 11}, 4, a.lime, 0.2f, 0.9f);  // neck
    ShadeEllipse(c, 23, 9, 4.5f, 3.5f, a.lime, 0.2f, 1.0f);
    ShadeRect(c, 24, 9, 28, 11, a.lime, 0.2f, 0.8f);  // snout
    c.Set(23, 8, a.ink);
    c.Set(27, 9, a.ink);
    ShadeRod(c, {21, 6}, {19, 3}, 1.5f, a.bone, 0.4f, 1.0f);
    // The arm comes after body and belly so that it lies across them, with two bone-coloured
    // pixels as claws at its end.
    ShadeRod(c, {20, 20}, {23, 22}, 2, a.lime, 0.3f, 0.9f);  // arm
    c.Set(24, 23, a.bone[4]);
    c.Set(24, 21, a.bone[4]);
  } else {
    // Any view other than Left and Right is drawn here, nearly symmetrical about column 15, with a
    // wing on each side behind the body.
    ShadePolygon(c, {{8, 10}, {1, 6}, {5, 17}}, a.teal, 0.2f, 0.8f);
    ShadePolygon(c, {{22, 10}, {29, 6}, {25, 17}}, a.teal, 0.2f, 0.8f);
    ShadeEllipse(c, 15, 20, 7, 7, a.lime, 0.15f, 0.9f);
    ShadeEllipse(c, 15, 21, 4, 5, a.sand, 0.4f, 0.9f);
    ShadeRod(c, {11, 25}, {11, 29}, 3, a.lime, 0.1f, 0.6f);
    ShadeRod(c, {19, 25}, {19, 29}, 3, a.lime, 0.2f, 0.8f);
    ShadeEllipse(c, 15, 9, 5, 4.5f, a.lime, 0.2f, 1.0f);
    ShadeRect(c, 13, 11, 17, 13, a.lime, 0.2f, 0.8f);
    c.Set(13, 8, a.ink);
    c.Set(17, 8, a.ink);
    c.Set(14, 12, a.lime[0]);
    c.Set(16, 12, a.lime[0]);
    ShadeRod(c, {12, 5}, {10, 2}, 1.5f, a.bone, 0.4f, 1.0f);
    ShadeRod(c, {18, 5}, {20, 2}, 1.5f, a.bone, 0.4f, 1.0f);
    // Each pass sets a pair of claws, at columns 8 and 9 and then at 22 and 23.
    for (int x : {8, 22}) {
      c.Set(x, 24, a.bone[4]);
      c.Set(x + 1, 24, a.bone[4]);
    }
  }
  // Outlining once, after all parts are down, puts the rim round the whole silhouette; doing it
  // earlier would leave dark lines between the parts.
  c.Outline(a.ink);
  return c;
}

// The start program draws a party member's picture one row below the gold line above its slot
// and its last two rows on the line below (Parts of the slot summary fix both), so a member keeps
// rows 0, 29 and 30 clear: the figure stands on row 28, and a tall one gives up rows of its legs,
// where the eye misses them least.
Canvas FitInSlotRow(const Canvas& figure) {
  constexpr int kTop = 1, kFoot = 28;
  // These starting values lie outside the picture, so the first opaque pixel replaces both. If
  // bottom is still -1 after the scan, the figure is empty and goes back unchanged.
  int top = figure.Height(), bottom = -1;
  for (int y = 0; y < figure.Height(); ++y)
    for (int x = 0; x < figure.Width(); ++x)
      if (figure.Opaque(x, y)) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (bottom < 0) return figure;
  // Holds the source rows to keep, from top to bottom, so that rows can be dropped before anything
  // is copied.
  std::vector<int> rows;
  for (int y = top; y <= bottom; ++y) rows.push_back(y);
  // At most 28 rows fit. The list shrinks by one while drop grows by one, so the erased index
  // moves up by two and no two neighbouring rows vanish: of 30 rows, index 24 goes first and then
  // 22, leaving 23 in place. The last five rows, the feet, are never touched.
  for (int drop = 0; static_cast<int>(rows.size()) > kFoot - kTop + 1; ++drop)
    rows.erase(rows.begin() + static_cast<long>(rows.size()) - 6 - drop);
  Canvas fitted(figure.Width(), figure.Height());
  // The last kept row lands on kFoot whatever the figure's height: 20 rows start at 29 - 20 = 9
  // and end at 28. Short figures are therefore moved as well, not only tall ones.
  const int first = kFoot + 1 - static_cast<int>(rows.size());
  for (size_t k = 0; k < rows.size(); ++k)
    for (int x = 0; x < figure.Width(); ++x)
      fitted.Set(x, first + static_cast<int>(k), figure.At(x, rows[k]));
  return fitted;
}

// Stems are compared exactly, including case. A branch sets just the fields in which its character
// differs, and the rest keep the FigureLook defaults or the skin and boots given before the chain.
// The look stores pointers into a, so the ramps must stay alive until DrawFigure returns.
Canvas DrawCharacter(const ArtRamps& a, const std::string& stem, View view) {
  if (stem == "Dragon") return Dragonling(a, view);
  FigureLook l;
  l.skin = &a.skin;
  l.boots = &a.leather;
  if (stem == "Guard") {  // Daithen: the young captain of the guard
    l.hair = &a.wood;
    l.tunic = &a.blue;
    l.legs = &a.steel;
    l.trim = &a.gold;
    l.cape = &a.red;
    l.weapon = Weapon::Axe;
  } else if (stem == "Elk") {
    // This replaces the common skin set above, giving the figure a hide instead.
    l.skin = &a.leather;
    l.hairStyle = Hair::None;
    l.headgear = Headgear::Antlers;
    l.tunic = &a.leaf;
    l.legs = &a.wood;
    l.breadth = 2;
    l.height = 27;
    l.weapon = Weapon::WoodSword;
  } else if (stem == "Amazon") {
    l.height = 28;
    l.breadth = 0;
    l.hair = &a.fire;
    l.hairStyle = Hair::Long;
    l.tunic = &a.grass;
    // The skin ramp on the legs makes them look bare.
    l.legs = &a.skin;
    l.bareArms = true;
    l.trim = &a.gold;
    l.weapon = Weapon::Spear;
  } else if (stem == "Mage") {
    l.tunic = &a.red;
    l.robe = true;
    l.hairStyle = Hair::None;
    l.headgear = Headgear::PointedHat;
    l.headgearRamp = &a.red;
    l.trim = &a.gold;
    l.weapon = Weapon::Staff;
  } else if (stem == "Ninja") {
    l.breadth = 0;
    l.tunic = &a.dark;
    l.legs = &a.dark;
    l.boots = &a.dark;
    l.hairStyle = Hair::None;
    l.headgear = Headgear::Mask;
    l.headgearRamp = &a.dark;
    l.trim = &a.red;
    l.weapon = Weapon::Sword;
  } else if (stem == "Zorv") {  // the old sage
    l.tunic = &a.purple;
    l.robe = true;
    l.hair = &a.snow;
    l.hairStyle = Hair::Long;
    l.beard = &a.snow;
    l.trim = &a.gold;
    l.weapon = Weapon::Wand;
  } else if (stem == "Knight") {
    l.tunic = &a.steel;
    l.legs = &a.steel;
    l.boots = &a.steel;
    l.headgear = Headgear::Helmet;
    l.headgearRamp = &a.steel;
    l.shield = &a.blue;
    l.cape = &a.blue;
    l.weapon = Weapon::Spear;
  } else if (stem == "Dwarf") {
    l.height = 21;
    l.breadth = 3;
    l.tunic = &a.red;
    l.legs = &a.leather;
    l.beard = &a.fire;
    l.headgear = Headgear::HornedHelmet;
    l.headgearRamp = &a.steel;
    l.trim = &a.gold;
    l.weapon = Weapon::Axe;
  } else if (stem == "Warrior") {
    l.breadth = 3;
    l.height = 28;
    l.hair = &a.dark;
    l.tunic = &a.leather;
    l.legs = &a.wood;
    l.bareArms = true;
    l.headgear = Headgear::Headband;
    l.headgearRamp = &a.red;
    l.weapon = Weapon::Sword;
  } else if (stem == "Wizard") {
    l.tunic = &a.blue;
    l.robe = true;
    l.beard = &a.stone;
    l.headgear = Headgear::PointedHat;
    l.headgearRamp = &a.blue;
    l.hairStyle = Hair::None;
    l.trim = &a.stone;
    l.weapon = Weapon::Staff;
  } else if (stem == "Friar") {
    l.tunic = &a.wood;
    l.robe = true;
    l.hair = &a.leather;
    l.hairStyle = Hair::Tonsure;
    l.breadth = 2;
    l.trim = &a.bone;
    l.weapon = Weapon::Staff;
  } else if (stem == "Elf") {
    l.breadth = 0;
    l.height = 28;
    l.hair = &a.gold;
    l.hairStyle = Hair::Long;
    l.tunic = &a.lime;
    l.legs = &a.leaf;
    l.cape = &a.leaf;
    l.weapon = Weapon::Bow;
  } else if (stem == "Centaur") {
    l.body = Body::Centaur;
    l.height = 30;
    l.hair = &a.dark;
    l.hairStyle = Hair::Long;
    // The tunic in skin colour, together with bareArms, gives a bare upper body; horse supplies
    // the ramp for the animal part.
    l.tunic = &a.skin;
    l.bareArms = true;
    l.horse = &a.wood;
    l.weapon = Weapon::Spear;
  } else if (stem == "Fighter") {
    l.breadth = 2;
    l.hair = &a.dark;
    l.tunic = &a.red;
    l.legs = &a.red;
    // Boots in the skin ramp read as bare feet.
    l.boots = &a.skin;
    l.trim = &a.dark;
    l.headgear = Headgear::Headband;
    l.headgearRamp = &a.snow;
  } else if (stem == "Cleric") {
    l.tunic = &a.snow;
    l.robe = true;
    l.headgear = Headgear::Hood;
    l.headgearRamp = &a.snow;
    l.trim = &a.gold;
    l.weapon = Weapon::Mace;
  } else if (stem == "Goblin") {
    l.height = 21;
    l.breadth = 1;
    l.skin = &a.lime;
    l.hair = &a.dark;
    l.tunic = &a.leather;
    l.legs = &a.wood;
    // Unlike the ramp fields, eyes takes a single palette index, so one shade is picked out of the
    // ramp here.
    l.eyes = a.fire[6];
    l.weapon = Weapon::Dagger;
  } else {
    // A traveller in colours taken from the stem.
    const Ramp* cloths[] = {&a.red, &a.blue, &a.grass, &a.purple, &a.leather, &a.teal};
    // The divisor must equal the number of ramps in cloths; change both together. With six
    // colours, two unknown stems may well share one.
    l.tunic = cloths[HashText(stem.c_str()) % 6];
    l.weapon = Weapon::Sword;
  }
  return DrawFigure(a, l, view);
}

}  // namespace

Canvas CharacterFigure(const ArtRamps& a, const std::string& stem, View view) {
  // Fitting comes after the whole picture is drawn, so the outline counts towards the height and
  // is kept clear of the reserved rows too.
  return FitInSlotRow(DrawCharacter(a, stem, view));
}

Canvas EliseFigure(const ArtRamps& a, View view) {
  FigureLook l;
  l.breadth = 0;
  l.height = 26;
  l.hair = &a.gold;
  l.hairStyle = Hair::Long;
  l.tunic = &a.pink;
  l.robe = true;
  l.trim = &a.snow;
  l.headgear = Headgear::Crown;
  return DrawFigure(a, l, view);
}

}  // namespace content::art
