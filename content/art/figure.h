// People: one figure generator for the party's characters, the town and castle folk and the
// human-like enemies. A look names the build, the colours and what the figure carries; the views
// are the front (the walker's picture) and the right-facing side (the left one is its mirror).
#pragma once

#include "content/art/canvas.h"
#include "content/art/palette.h"

namespace content::art {

enum class View { Front, Right, Left };

enum class Headgear {
  None,
  Hood,
  Helmet,
  PointedHat,
  HornedHelmet,
  Crown,
  Headband,
  Antlers,
  Mask,
  Veil,
  Turban,
  Horns
};
enum class Hair { None, Short, Long, Bald, Tonsure };
enum class Weapon {
  None,
  Sword,
  WoodSword,
  Axe,
  Spear,
  Staff,
  Bow,
  Mace,
  Claws,
  Wand,
  Dagger,
  Club,
  Scimitar,
  Fork,
  IceWand,
  SerpentStaff
};
enum class Body { Human, Centaur, Floating };

struct FigureLook {
  int height = 27;  // pixels from the top of the head to the feet, 20..30
  int breadth = 1;  // 0 slim, 1 normal, 2 broad, 3 huge
  const Ramp* skin = nullptr;
  const Ramp* hair = nullptr;
  Hair hairStyle = Hair::Short;
  const Ramp* tunic = nullptr;
  const Ramp* legs = nullptr;
  const Ramp* boots = nullptr;
  const Ramp* cape = nullptr;  // a cloak behind the body, or none
  const Ramp* trim = nullptr;  // belt and collar
  bool robe = false;           // a long robe or dress down to the feet
  bool bareArms = false;
  const Ramp* beard = nullptr;
  Headgear headgear = Headgear::None;
  const Ramp* headgearRamp = nullptr;
  Weapon weapon = Weapon::None;
  const Ramp* shield = nullptr;
  Body body = Body::Human;
  const Ramp* horse = nullptr;  // the centaur's body
  int16_t eyes = -1;            // eye colour, ink when -1
};

Canvas DrawFigure(const ArtRamps& a, const FigureLook& look, View view);

}  // namespace content::art
