/*
 * Maps an enemy's stem to its finished picture. Beasts, flyers and special creatures are handed to
 * their own drawing routines and return at once. The rest are people-like: they start from one
 * shared FigureLook, change the fields that set them apart, and meet at the final Side call, which
 * draws them facing right. A few branches draw early instead, because they add wings, bandages or
 * stars around or over the finished figure. Stems must match exactly, and an unmatched one is
 * given a shape and colours from its hash.
 */
#include "content/art/enemies.h"

#include "content/art/creatures.h"
#include "content/art/figure.h"
#include "content/art/noise.h"
#include "content/art/paint.h"

namespace content::art {

namespace {

// The look stores pointers to the ramps, not copies, so the ramps passed in must outlive it. Here
// they are members of ArtRamps. Hair is switched off and has to be asked for by the kinds that
// want it.
FigureLook Humanoid(const Ramp& skin, const Ramp& tunic, Weapon weapon) {
  FigureLook l;
  l.skin = &skin;
  l.tunic = &tunic;
  l.weapon = weapon;
  l.hairStyle = Hair::None;
  return l;
}

Canvas Side(const ArtRamps& a, const FigureLook& l) {
  return DrawFigure(a, l, View::Right);
}

// One body serves two creatures: the plain one is bone all over with a sword, the lich adds a
// purple robe, a hood and a staff.
Canvas Skeleton(const ArtRamps& a, bool lich) {
  FigureLook l = Humanoid(a.bone, lich ? a.purple : a.bone, lich ? Weapon::Staff : Weapon::Sword);
  l.breadth = 0;
  l.legs = &a.bone;
  l.boots = &a.bone;
  l.robe = lich;
  l.eyes = lich ? a.purple[6] : a.red[5];
  if (lich) {
    l.headgear = Headgear::Hood;
    l.headgearRamp = &a.purple;
  }
  Canvas c = Side(a, l);
  // Drawn on the finished figure, or the torso would cover them. Columns 13 to 17 fit a side view
  // of breadth 0, which is centred on column 15 with shoulders 2 pixels to each side; a broader
  // look would need wider ribs. The lich's robe hides this part, so it gets none.
  if (!lich)  // ribs
    for (int y = 10; y < 17; y += 2) c.Line(13, y, 17, y, a.ink);
  return c;
}

// The wing is painted first and the figure laid over it, so the body hides the wing's root. It
// spreads to the left, behind a figure that faces right. Its points are fixed and do not follow
// the look's height, and the figure's outline does not run around it.
Canvas Winged(const ArtRamps& a, const FigureLook& l, const Ramp& wing) {
  Canvas c(31, 31);
  ShadePolygon(c, {{13, 10}, {1, 2}, {4, 9}, {1, 14}, {11, 16}}, wing, 0.1f, 0.7f);
  c.Blit(Side(a, l), 0, 0);
  return c;
}

}  // namespace

Canvas EnemyFigure(const ArtRamps& a, const std::string& s) {
  using H = BeastLook::Head;
  if (s == "Slime") return DrawBlob(a, a.lime, false);
  if (s == "IceSlime") return DrawBlob(a, a.ice, true);
  // The braces fill BeastLook by position, and fields left off the end keep their defaults, so
  // reordering that struct would silently change the beasts here. The numbers make this one a size
  // larger than Rat: 10, 5, 4 against 8, 4, 3.
  if (s == "GiantRat")
    return DrawBeast(a,
                     {&a.wood, &a.leather, 10, 5, 4, H::Rat, false, false, false, nullptr, true});
  if (s == "Rat")
    return DrawBeast(a, {&a.stone, &a.bone, 8, 4, 3, H::Rat, false, false, false, nullptr, true});
  if (s == "Wolf") return DrawBeast(a, {&a.stone, &a.bone, 10, 5, 6, H::Wolf});
  if (s == "SnowWolf") {
    // A named look is used where a field further down, such as the eye, must be set without
    // listing all those before it.
    BeastLook l{&a.snow, &a.snow, 10, 5, 6, H::Wolf};
    l.eye = a.blue[6];
    return DrawBeast(a, l);
  }
  if (s == "Boar") return DrawBeast(a, {&a.wood, &a.leather, 10, 6, 4, H::Boar, true});
  if (s == "SnowHare") {
    BeastLook l{&a.snow, &a.snow, 7, 5, 3, H::Hare};
    l.eye = a.red[6];
    return DrawBeast(a, l);
  }
  if (s == "Mammoth") return DrawBeast(a, {&a.leather, &a.wood, 10, 8, 6, H::Mammoth, true});
  if (s == "Sphinx") {
    BeastLook l{&a.sand, &a.sand, 10, 5, 5, H::Lion};
    Canvas c = DrawBeast(a, l);
    // The pharaoh's head-dress.
    ShadeRect(c, 20, 8, 28, 11, a.blue, 0.3f, 0.9f);
    // Five gold dots on every second column from 20 to 28. The head-dress uses fixed pixels, so it
    // would not follow if the sizes in the look above changed.
    for (int x = 20; x <= 28; x += 2) c.Set(x, 9, a.gold[6]);
    return c;
  }
  if (s == "Griffin") {
    BeastLook l{&a.gold, &a.sand, 10, 5, 5, H::Eagle};
    l.wings = true;
    l.wing = &a.leather;
    return DrawBeast(a, l);
  }
  if (s == "Bee") return DrawFlyer(a, {&a.gold, &a.ice, FlyerLook::Wings::Insect, 0.9f, true});
  if (s == "Vulture")
    return DrawFlyer(a, {&a.dark, &a.leather, FlyerLook::Wings::Bird, 1.0f, false, true});
  if (s == "FrostBat") {
    FlyerLook l{&a.ice, &a.blue, FlyerLook::Wings::Bat, 0.9f};
    l.eye = a.snow[7];
    return DrawFlyer(a, l);
  }
  if (s == "Bat") {
    FlyerLook l{&a.dark, &a.dark, FlyerLook::Wings::Bat, 0.85f};
    l.eye = a.red[6];
    return DrawFlyer(a, l);
  }
  if (s == "Treant") return DrawTreant(a);
  if (s == "Cactoid") return DrawCactoid(a);
  if (s == "SandWorm") return DrawSandWorm(a);
  if (s == "Scorpio") return DrawScorpion(a);
  if (s == "Spider") return DrawSpider(a);
  if (s == "Ghost") return DrawGhost(a);
  if (s == "Golem") return DrawGolem(a);
  if (s == "BRobot") return DrawRobot(a);
  if (s == "Wyvern") return DrawDragon(a, a.grass, false);
  if (s == "BMasrth") return DrawDragon(a, a.red, true);
  if (s == "Skeleton") return Skeleton(a, false);
  if (s == "Lich") return Skeleton(a, true);

  // The common start for all the branches below. A field that a branch leaves alone keeps this
  // skin, leather tunic and sword, or the default of FigureLook.
  FigureLook l = Humanoid(a.skin, a.leather, Weapon::Sword);
  if (s == "Bandit") {
    l.tunic = &a.leather;
    l.legs = &a.wood;
    l.headgear = Headgear::Hood;
    l.headgearRamp = &a.wood;
    l.weapon = Weapon::Dagger;
  } else if (s == "Orc") {
    l.skin = &a.grass;
    l.breadth = 2;
    l.tunic = &a.leather;
    l.bareArms = true;
    l.weapon = Weapon::Club;
    l.eyes = a.red[6];
  } else if (s == "Ogre") {
    l.skin = &a.sand;
    l.breadth = 3;
    // The greatest height that Measure accepts. It puts the top of the head on row 31 - 30 = 1.
    l.height = 30;
    l.tunic = &a.wood;
    // Legs in the same ramp as the skin read as bare legs; left unset, they would take the tunic's
    // colours.
    l.legs = &a.sand;
    l.bareArms = true;
    l.weapon = Weapon::Club;
  } else if (s == "Troll") {
    l.skin = &a.leaf;
    l.breadth = 3;
    l.height = 29;
    l.tunic = &a.leaf;
    l.legs = &a.leaf;
    l.bareArms = true;
    l.hair = &a.lime;
    l.hairStyle = Hair::Long;
    l.weapon = Weapon::Club;
  } else if (s == "Lizard") {
    l.skin = &a.sand;
    l.tunic = &a.sand;
    l.legs = &a.sand;
    l.bareArms = true;
    l.weapon = Weapon::Spear;
    l.eyes = a.fire[5];
    l.headgear = Headgear::Horns;
    l.headgearRamp = &a.sand;
  } else if (s == "Nomad") {
    l.tunic = &a.snow;
    l.robe = true;
    l.headgear = Headgear::Turban;
    l.headgearRamp = &a.snow;
    l.weapon = Weapon::Scimitar;
    l.beard = &a.dark;
  } else if (s == "Mummy") {
    l.skin = &a.bone;
    l.tunic = &a.bone;
    l.legs = &a.bone;
    l.boots = &a.bone;
    l.weapon = Weapon::None;
    l.eyes = a.lime[5];
    Canvas c = Side(a, l);
    // Every third row from 3 to 27 becomes a dark band. Transparent pixels are skipped so that the
    // bands end at the body, and ink pixels are skipped so that the outline stays whole.
    for (int y = 3; y < 30; y += 3)
      for (int x = 0; x < 31; ++x)
        if (c.Opaque(x, y) && c.At(x, y) != a.ink) c.Set(x, y, a.bone[1]);
    return c;
  } else if (s == "Djinn") {
    l.skin = &a.blue;
    l.tunic = &a.teal;
    // A floating body has a wisp in the tunic's ramp in place of legs, so legs and boots need no
    // ramp here.
    l.body = Body::Floating;
    l.bareArms = true;
    l.breadth = 2;
    l.headgear = Headgear::Turban;
    l.headgearRamp = &a.gold;
    l.weapon = Weapon::None;
  } else if (s == "Yeti") {
    l.skin = &a.snow;
    l.tunic = &a.snow;
    l.legs = &a.snow;
    l.boots = &a.snow;
    l.breadth = 3;
    l.height = 29;
    l.bareArms = true;
    l.weapon = Weapon::Claws;
    l.eyes = a.blue[5];
  } else if (s == "IceWitch") {
    l.tunic = &a.blue;
    l.robe = true;
    l.hair = &a.ice;
    l.hairStyle = Hair::Long;
    l.skin = &a.snow;
    l.headgear = Headgear::PointedHat;
    l.headgearRamp = &a.ice;
    l.weapon = Weapon::IceWand;
  } else if (s == "IceGiant") {
    l.skin = &a.ice;
    l.tunic = &a.steel;
    l.legs = &a.ice;
    l.breadth = 3;
    l.height = 30;
    l.bareArms = true;
    l.beard = &a.snow;
    l.weapon = Weapon::Club;
  } else if (s == "Zombie") {
    l.skin = &a.lime;
    l.tunic = &a.stone;
    l.legs = &a.wood;
    l.hair = &a.dark;
    l.hairStyle = Hair::Short;
    l.weapon = Weapon::None;
    l.eyes = a.red[6];
  } else if (s == "Imp") {
    l.skin = &a.red;
    l.tunic = &a.red;
    l.legs = &a.red;
    l.boots = &a.red;
    // With 22 rows the head starts at row 9, which makes this one of the smallest figures.
    l.height = 22;
    l.bareArms = true;
    l.headgear = Headgear::Horns;
    l.headgearRamp = &a.dark;
    l.weapon = Weapon::Fork;
    l.eyes = a.gold[6];
    return Winged(a, l, a.red);
  } else if (s == "Gargoyle") {
    l.skin = &a.stone;
    l.tunic = &a.stone;
    l.legs = &a.stone;
    l.boots = &a.stone;
    l.breadth = 2;
    l.bareArms = true;
    l.headgear = Headgear::Horns;
    l.headgearRamp = &a.stone;
    l.weapon = Weapon::Claws;
    l.eyes = a.fire[6];
    return Winged(a, l, a.dark);
  } else if (s == "Minotaur") {
    l.skin = &a.wood;
    l.tunic = &a.leather;
    l.legs = &a.wood;
    l.breadth = 3;
    l.height = 30;
    l.bareArms = true;
    l.headgear = Headgear::Horns;
    l.headgearRamp = &a.bone;
    l.weapon = Weapon::Axe;
    l.eyes = a.red[6];
  } else if (s == "DarkKnt") {
    l.tunic = &a.dark;
    l.legs = &a.dark;
    l.boots = &a.dark;
    l.breadth = 2;
    l.headgear = Headgear::Helmet;
    l.headgearRamp = &a.dark;
    l.cape = &a.red;
    l.shield = &a.red;
    l.weapon = Weapon::Sword;
    l.eyes = a.red[6];
  } else if (s == "BZodiac" || s == "BZodiac2") {
    // Both forms share the robe, purple cape, staff and size; the second differs in its red skin
    // and tunic, its horns and its gold eyes.
    bool second = s == "BZodiac2";
    l.tunic = second ? &a.red : &a.night;
    l.robe = true;
    l.cape = &a.purple;
    l.height = 30;
    l.breadth = 2;
    l.skin = second ? &a.red : &a.skin;
    l.headgear = second ? Headgear::Horns : Headgear::Hood;
    l.headgearRamp = second ? &a.dark : &a.purple;
    l.weapon = Weapon::Staff;
    l.eyes = second ? a.gold[6] : a.ink;
    Canvas c = Side(a, l);
    // Stars on the cloak.
    for (int k = 0; k < 10; ++k) {
      // Ten spots are tried in columns 8 to 23 and rows 9 to 28, always the same ones because the
      // hash inputs are fixed. Those that miss the figure or hit ink are dropped, so fewer than
      // ten stars may show.
      int x = 8 + static_cast<int>(Hash(k, 1, 7) % 16),
          y = 9 + static_cast<int>(Hash(k, 2, 7) % 20);
      if (c.Opaque(x, y) && c.At(x, y) != a.ink) c.Set(x, y, a.gold[6]);
    }
    return c;
  } else if (s == "BViira") {
    l.tunic = &a.purple;
    l.robe = true;
    l.hair = &a.dark;
    l.hairStyle = Hair::Long;
    l.breadth = 0;
    l.height = 29;
    // DrawHead paints a crown in gold whatever headgearRamp holds, so none is set.
    l.headgear = Headgear::Crown;
    l.weapon = Weapon::SerpentStaff;
    l.cape = &a.dark;
  } else {
    // A creature of the stem's own colours.
    const Ramp* ramps[] = {&a.red, &a.lime, &a.purple, &a.teal, &a.gold, &a.pink, &a.fire};
    // The lowest bit picks blob or beast and the remaining bits pick the ramp. A hash of 12 is
    // even, 12 / 2 % 7 = 6 selects fire, and 12 % 4 == 0 sets the blob's flag. A hash of 15 gives
    // a beast, with 15 / 2 % 7 = 0 for red and its last flag set. The 7 must match the number of
    // ramps.
    uint32_t h = HashText(s.c_str());
    if (h % 2 == 0) return DrawBlob(a, *ramps[h / 2 % 7], h % 4 == 0);
    return DrawBeast(a, {ramps[h / 2 % 7], nullptr, 9, 5, 5, H::Wolf, h % 3 == 0});
  }
  return Side(a, l);
}

}  // namespace content::art
