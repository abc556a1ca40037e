/*
 * Draws the tiles of towns and interiors (buildings on grass, sand and snow, floors, walls,
 * furniture and people) and files each under its name in the ArtSet. AddTownTiles is the only
 * entry point; the helpers return finished canvases and keep no state. Furniture and the
 * merchant's counter are drawn on an empty canvas, outlined in ink and then blitted over the
 * ground, so that the contour follows the object. Colour ramps are passed on by reference or
 * pointer, so the ArtRamps must outlive the looks built from it.
 */
#include "content/art/town_tiles.h"

#include "content/art/buildings.h"
#include "content/art/figure.h"
#include "content/art/paint.h"
#include "content/art/terrain_tiles.h"

namespace content::art {

namespace {

// The trade chooses colours, windows and sign in Building. Sign draws nothing for a trade it has
// no branch for beyond the bare board, so a new trade needs its own branch there or a place in the
// early return.
enum class Trade { House, House2, Weapons, Items, Hospital, Church };

// A sign hung beside the door, so that each trade can be told at a glance.
void Sign(Canvas& c, const ArtRamps& a, Trade trade) {
  // The two houses have a window where the board would hang, and Building returns for a church
  // before it gets here.
  if (trade == Trade::House || trade == Trade::House2 || trade == Trade::Church) return;
  ShadeRect(c, 21, 17, 27, 23, a.wood, 0.5f, 0.9f);
  c.Rect(21, 17, 27, 23, a.ink);
  if (trade == Trade::Weapons) {
    c.Line(22, 22, 26, 18, a.steel[6]);
    c.Line(22, 18, 26, 22, a.steel[5]);
  } else if (trade == Trade::Items) {
    c.FillRect(23, 20, 25, 22, a.red[5]);
    c.Set(24, 19, a.bone[4]);
    c.Set(24, 18, a.wood[2]);
  } else if (trade == Trade::Hospital) {
    c.FillRect(23, 18, 25, 22, a.snow[7]);
    // The red column and row cross over the white panel, which is three pixels wide and five high.
    c.FillRect(24, 18, 24, 22, a.red[5]);
    c.FillRect(23, 20, 25, 20, a.red[5]);
  }
}

Canvas Building(const ArtRamps& a, Ground ground, Trade trade) {
  Canvas c = GroundTile(a, ground);
  bool snow = ground == Ground::Snow, sand = ground == Ground::Desert;
  // The ground outranks the trade: only on grass do the trades differ in their walls, House2 in
  // bone and the rest in leather. All branches name members of a, so the reference binds to the
  // ramp itself and its address can be handed to DrawHouse.
  const Ramp& wall =
      sand ? a.sand : (snow ? a.stone : (trade == Trade::House2 ? a.bone : a.leather));
  // Here the trade comes first for hospital and church, which keep their roofs on every ground,
  // and only then the ground. In the snow House and House2 therefore share both wall and roof.
  const Ramp& roof = trade == Trade::Hospital ? a.snow
                     : trade == Trade::Church ? a.steel
                     : snow                   ? a.blue
                     : sand                   ? a.sand
                     : trade == Trade::House2 ? a.teal
                                              : a.roof;
  // The church has its own layout, a narrower house with a tower at the right and a gold cross on
  // top, so it returns before the common door, windows and sign.
  if (trade == Trade::Church) {
    DrawHouse(c, a, 4, 20, 14, 27, {&wall, &roof, snow, sand});
    DrawTower(c, a, 24, 3, 9, 27, wall, &roof);
    c.FillRect(24, 0, 24, 3, a.gold[6]);
    c.FillRect(23, 1, 25, 1, a.gold[6]);
    DrawDoor(c, a, 10, 14, 20, 27);
    DrawWindow(c, a, 6, 17, true);
    DrawWindow(c, a, 17, 17, true);
    return c;
  }
  DrawHouse(c, a, 3, 27, 13, 27, {&wall, &roof, snow, sand});
  DrawDoor(c, a, 12, 17, 19, 27);
  // In the snow this last argument is all that tells the tiles of House and House2 apart.
  DrawWindow(c, a, 5, 17, trade != Trade::House);
  if (trade == Trade::House || trade == Trade::House2) DrawWindow(c, a, 22, 17, true);
  if (trade == Trade::Hospital) {
    // Two crossed bars form the red cross on the hospital's pale roof, above the wall.
    c.FillRect(14, 5, 16, 11, a.red[5]);
    c.FillRect(12, 7, 18, 9, a.red[5]);
  }
  Sign(c, a, trade);
  return c;
}

Canvas Floor(const ArtRamps& a) {
  return GroundTile(a, Ground::Floor);
}
Canvas Paving(const ArtRamps& a) {
  return GroundTile(a, Ground::Paving);
}

Canvas InteriorWall(const ArtRamps& a) {
  Canvas c(31, 31);
  FillGround(c, a.bone, 81, 0.35f, 0.7f);
  // The panelling covers the lower nine rows, so the plaster has to be laid first. Its grooves
  // follow at x = 0, 10, 20 and 30, and a light rail closes it at row 21.
  ShadeRect(c, 0, 22, 30, 30, a.wood, 0.2f, 0.6f);  // panelling
  for (int x = 0; x < 31; x += 10) c.Line(x, 22, x, 30, a.wood[1]);
  c.Line(0, 21, 30, 21, a.wood[5]);
  c.Line(0, 0, 30, 0, a.bone[1]);
  return c;
}

Canvas CastleWall(const ArtRamps& a) {
  Canvas c(31, 31);
  FillGround(c, a.stone, 83, 0.4f, 0.75f);
  for (int y = 0; y < 31; ++y)
    for (int x = 0; x < 31; ++x) {
      // Blocks are 15 by 8, with odd courses moved by 7: dark joints stand at x = 14 and 29 in the
      // first course, at x = 7 and 22 in the second.
      int row = y / 8, shift = (row % 2) * 7;
      // The dark joint is tested before the light edge, so it stays unbroken where the two meet.
      if (y % 8 == 7 || (x + shift) % 15 == 14)
        c.Set(x, y, a.stone[1]);
      else if (y % 8 == 0 || (x + shift) % 15 == 0)
        c.Set(x, y, a.stone[6]);
    }
  return c;
}

// The floor is a parameter because beds stand on boards as well as on paving. With king set, a
// crowned sleeper is added over the pillow.
Canvas Bed(const ArtRamps& a, const Canvas& floor, const Ramp& cover, bool king) {
  Canvas c = floor;
  Canvas bed(31, 31);
  ShadeRect(bed, 6, 3, 24, 28, a.wood, 0.2f, 0.8f);
  ShadeRect(bed, 8, 5, 22, 11, a.snow, 0.5f, 1.0f);  // pillow
  ShadeRect(bed, 7, 12, 23, 27, cover, 0.2f, 0.9f);  // blanket
  bed.Line(7, 12, 23, 12, cover[5]);
  if (king) {
    ShadeEllipse(bed, 15, 9, 3.5f, 3.5f, a.skin, 0.3f, 1.0f);
    bed.Set(14, 9, a.ink);
    bed.Set(16, 9, a.ink);
    // The crown's band covers the top of the face, and its three points rise one row above it;
    // both must therefore follow the face.
    ShadeRect(bed, 12, 4, 18, 6, a.gold, 0.5f, 1.0f);
    bed.Set(12, 3, a.gold[6]);
    bed.Set(15, 3, a.gold[6]);
    bed.Set(18, 3, a.gold[6]);
    ShadeRect(bed, 12, 11, 18, 13, a.snow, 0.4f, 0.9f);  // beard over the blanket
  }
  bed.Outline(a.ink);
  c.Blit(bed, 0, 0);
  return c;
}

Canvas Table(const ArtRamps& a) {
  Canvas c = Floor(a);
  Canvas t(31, 31);
  ShadeRect(t, 5, 9, 25, 20, a.wood, 0.35f, 0.95f);
  ShadeRect(t, 6, 21, 8, 26, a.wood, 0.1f, 0.5f);
  ShadeRect(t, 22, 21, 24, 26, a.wood, 0.1f, 0.5f);
  ShadeEllipse(t, 11, 13, 2, 1.5f, a.snow, 0.5f, 1.0f);  // a plate
  ShadeRect(t, 18, 11, 19, 15, a.gold, 0.4f, 1.0f);      // a cup
  t.Outline(a.ink);
  c.Blit(t, 0, 0);
  return c;
}

Canvas BookShelf(const ArtRamps& a) {
  Canvas c = InteriorWall(a);
  Canvas s(31, 31);
  ShadeRect(s, 3, 2, 27, 29, a.wood, 0.1f, 0.6f);
  const Ramp* spines[] = {&a.red, &a.blue, &a.grass, &a.purple, &a.gold, &a.leather};
  for (int shelf = 0; shelf < 3; ++shelf) {
    int y0 = 4 + shelf * 9;
    for (int x = 5; x < 26; x += 2) {
      // Books are 5 to 7 pixels high and stand on the board, so the height moves only their upper
      // edge: at x = 5 the remainder is 2 and the height 7, at x = 7 it is 6, at x = 9 it is 5.
      int h = 5 + (x * 7 + shelf * 3) % 3;
      // x is odd throughout, so the first and third shelves take the odd entries, blue, purple and
      // leather, and the middle one the even entries, red, grass and gold.
      ShadeRect(s, x, y0 + 7 - h, x + 1, y0 + 6, *spines[(x + shelf) % 6], 0.3f, 0.9f);
    }
    s.Line(4, y0 + 7, 26, y0 + 7, a.wood[5]);
  }
  s.Outline(a.ink);
  c.Blit(s, 0, 0);
  return c;
}

Canvas Person(const Canvas& ground, const ArtRamps& a, const FigureLook& look) {
  // Works on a copy of the ground, so the tile passed in stays as it was.
  Canvas c = ground;
  c.Blit(DrawFigure(a, look, View::Front), 0, 0);
  return c;
}

// The basic look that the callers then vary; fields not set here keep the defaults of FigureLook.
// It stores the addresses of tunic and hair, so pass ramps that live on, such as members of a, and
// no temporaries.
FigureLook Folk(const ArtRamps& a, const Ramp& tunic, const Ramp& hair) {
  FigureLook l;
  l.skin = &a.skin;
  l.tunic = &tunic;
  l.hair = &hair;
  l.legs = &a.leather;
  return l;
}

}  // namespace

void AddTownTiles(ArtSet& art, const ArtRamps& a) {
  // The file names run one ahead of the trades here: House2.SPR shows Trade::House and House3.SPR
  // shows Trade::House2.
  art.Tile("House2.SPR", Building(a, Ground::Grass, Trade::House));
  art.Tile("House3.SPR", Building(a, Ground::Grass, Trade::House2));
  art.Tile("Church.SPR", Building(a, Ground::Grass, Trade::Church));
  art.Tile("Store.SPR", Building(a, Ground::Grass, Trade::Weapons));
  art.Tile("IStore.SPR", Building(a, Ground::Grass, Trade::Items));
  art.Tile("Hospital.SPR", Building(a, Ground::Grass, Trade::Hospital));
  // The desert has five buildings against six on grass and in the snow, as House2 is not drawn for
  // it.
  art.Tile("SndHouse.SPR", Building(a, Ground::Desert, Trade::House));
  art.Tile("Shap.SPR", Building(a, Ground::Desert, Trade::Weapons));
  art.Tile("SndItSt.SPR", Building(a, Ground::Desert, Trade::Items));
  art.Tile("SndChurk.SPR", Building(a, Ground::Desert, Trade::Church));
  art.Tile("SndHosp.SPR", Building(a, Ground::Desert, Trade::Hospital));
  art.Tile("SnwHose1.SPR", Building(a, Ground::Snow, Trade::House));
  art.Tile("SnwHose2.SPR", Building(a, Ground::Snow, Trade::House2));
  art.Tile("SnwShop.SPR", Building(a, Ground::Snow, Trade::Weapons));
  art.Tile("SnwItSop.SPR", Building(a, Ground::Snow, Trade::Items));
  art.Tile("SnwHosp.SPR", Building(a, Ground::Snow, Trade::Hospital));
  art.Tile("SnwChurk.SPR", Building(a, Ground::Snow, Trade::Church));
  art.Tile("TownLand.SPR", Paving(a));
  art.Tile("HouseG.SPR", Floor(a));
  art.Tile("HouseW.SPR", InteriorWall(a));
  art.Tile("CastleW.SPR", CastleWall(a));
  art.Tile("Bed.SPR", Bed(a, Floor(a), a.blue, false));
  art.Tile("BedC.SPR", Bed(a, Paving(a), a.purple, false));
  art.Tile("BedK.SPR", Bed(a, Paving(a), a.red, true));
  art.Tile("Table.SPR", Table(a));
  art.Tile("BookShlf.SPR", BookShelf(a));

  FigureLook guy = Folk(a, a.grass, a.wood);
  art.Tile("Guy.SPR", Person(Floor(a), a, guy));
  FigureLook girl1 = Folk(a, a.red, a.wood);
  girl1.robe = true;
  girl1.hairStyle = Hair::Long;
  girl1.breadth = 0;
  girl1.height = 25;
  art.Tile("Girl1.SPR", Person(Floor(a), a, girl1));
  FigureLook girl2 = Folk(a, a.blue, a.gold);
  girl2.robe = true;
  girl2.hairStyle = Hair::Long;
  girl2.breadth = 0;
  girl2.height = 24;
  girl2.trim = &a.snow;
  art.Tile("Girl2.SPR", Person(Floor(a), a, girl2));
  FigureLook villager = Folk(a, a.leather, a.stone);
  villager.beard = &a.stone;
  villager.height = 25;
  art.Tile("Villager.SPR", Person(Floor(a), a, villager));
  FigureLook peasant = Folk(a, a.lime, a.wood);
  peasant.headgear = Headgear::Turban;
  peasant.headgearRamp = &a.sand;
  peasant.weapon = Weapon::Fork;
  // The one figure placed on grass; the others stand on the floor or the paving.
  art.Tile("Peasant.SPR", Person(GroundTile(a, Ground::Grass), a, peasant));
  FigureLook merchant = Folk(a, a.teal, a.dark);
  merchant.breadth = 3;
  merchant.headgear = Headgear::Turban;
  merchant.headgearRamp = &a.red;
  merchant.trim = &a.gold;
  {
    // The counter goes on last and hides the merchant from row 21 down. It has a canvas of its
    // own, so its outline runs across his body.
    Canvas c = Person(Floor(a), a, merchant);
    Canvas counter(31, 31);
    ShadeRect(counter, 1, 21, 29, 30, a.wood, 0.3f, 0.9f);
    counter.Line(1, 21, 29, 21, a.wood[6]);
    ShadeRect(counter, 4, 18, 7, 20, a.gold, 0.5f, 1.0f);
    counter.Outline(a.ink);
    c.Blit(counter, 0, 0);
    art.Tile("Merchant.SPR", c);
  }
  FigureLook monk = Folk(a, a.wood, a.wood);
  monk.robe = true;
  monk.headgear = Headgear::Hood;
  monk.headgearRamp = &a.wood;
  monk.trim = &a.bone;
  art.Tile("Monk.SPR", Person(Floor(a), a, monk));
  FigureLook doc = Folk(a, a.snow, a.stone);
  doc.robe = true;
  doc.trim = &a.red;
  doc.beard = &a.stone;
  art.Tile("Doc.SPR", Person(Floor(a), a, doc));
  // The same look a second time, on paving instead of the floor.
  art.Tile("CDoc.SPR", Person(Paving(a), a, doc));

  FigureLook soldier = Folk(a, a.red, a.wood);
  // Helmet and crown are set without a headgearRamp, unlike the turbans and the hood, and so leave
  // that field at its default.
  soldier.headgear = Headgear::Helmet;
  soldier.legs = &a.steel;
  soldier.trim = &a.gold;
  soldier.weapon = Weapon::Spear;
  art.Tile("Soldier.SPR", Person(Paving(a), a, soldier));
  FigureLook servant = Folk(a, a.purple, a.wood);
  servant.trim = &a.gold;
  art.Tile("VillC.SPR", Person(Paving(a), a, servant));
  FigureLook courtier = Folk(a, a.teal, a.dark);
  courtier.cape = &a.red;
  courtier.beard = &a.dark;
  art.Tile("VillC2.SPR", Person(Paving(a), a, courtier));
  FigureLook maid = Folk(a, a.leather, a.fire);
  maid.robe = true;
  maid.hairStyle = Hair::Long;
  maid.breadth = 0;
  maid.height = 25;
  maid.trim = &a.snow;
  art.Tile("VillGC.SPR", Person(Paving(a), a, maid));
  FigureLook lady = Folk(a, a.purple, a.dark);
  lady.robe = true;
  lady.hairStyle = Hair::Long;
  lady.breadth = 0;
  lady.height = 26;
  lady.trim = &a.gold;
  lady.headgear = Headgear::Crown;
  art.Tile("VillGC2.SPR", Person(Paving(a), a, lady));
}

}  // namespace content::art
