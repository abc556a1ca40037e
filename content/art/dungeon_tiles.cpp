/*
 * Paints the dungeon tiles and hands them to the art set under the sprite names that the code list
 * refers to. AddDungeonTiles makes the plain floors first, because variants, props and story
 * figures are painted on copies of them. The helpers build a whole 31 by 31 canvas from noise,
 * stones or blocks and return it by value. Patterns mostly repeat every 30 pixels, so that row and
 * column 30 can match row and column 0 and neighbouring tiles join up.
 */
#include "content/art/dungeon_tiles.h"

#include <cmath>

#include "content/art/buildings.h"
#include "content/art/dungeon_depths.h"
#include "content/art/effect_shapes.h"
#include "content/art/enemies.h"
#include "content/art/figure.h"
#include "content/art/noise.h"
#include "content/art/paint.h"

namespace content::art {

// Code n is entry n - 1, so inserting or moving a name shifts the codes after it. Four pictures
// serve two codes: DRock at 4 and 39, CaveFlr at 1 and 43, RuinFlr at 2 and 45, TowrFlr at 3 and
// 50. That leaves 46 different names, which AddDungeonTiles has to supply. The list is built on
// the first call and the reference stays valid afterwards.
const std::vector<std::string>& DungeonTileNames() {
  // Codes 1..50. The walking meaning of each code is fixed by the dungeon program: walls at 4,
  // 13..17, 19, 22..35 and 39; story figures and places at 18, 21, 38, 40..42, 44, 46, 49;
  // passages at 36, 37, 47, 48; floor everywhere else.
  static const std::vector<std::string> kNames = {
      "CaveFlr.SPR",  "RuinFlr.SPR",  "TowrFlr.SPR",  "DRock.SPR",    "Carpet.SPR",    // 1-5
      "MineFlr.SPR",  "MossFlr.SPR",  "BoneFlr.SPR",  "IceFlr.SPR",   "Planks.SPR",    // 6-10
      "Rubble.SPR",   "SandFlr.SPR",  "CaveWall.SPR", "RuinWall.SPR", "TowrWall.SPR",  // 11-15
      "DarkWall.SPR", "MineWall.SPR", "ZodiacT.SPR",  "IceWall.SPR",  "Grate.SPR",     // 16-20
      "RobotT.SPR",   "Statue.SPR",   "Crystal.SPR",  "Torch.SPR",    "Boulder.SPR",   // 21-25
      "Stalag.SPR",   "DShelf.SPR",   "Chasm.SPR",    "Lava.SPR",     "Throne.SPR",    // 26-30
      "Pillar.SPR",   "Bars.SPR",     "DWater.SPR",   "Coffin.SPR",   "Barrel.SPR",    // 31-35
      "StairUp.SPR",  "StairDn.SPR",  "Mist.SPR",     "DRock.SPR",    "Aboo.SPR",      // 36-40
      "Altar.SPR",    "DragonT.SPR",  "CaveFlr.SPR",  "Rezmus.SPR",   "RuinFlr.SPR",   // 41-45
      "ViiraT.SPR",   "DoorE.SPR",    "DoorW.SPR",    "Zodiac2T.SPR", "TowrFlr.SPR"};  // 46-50
  return kNames;
}

namespace {

Canvas Blank() {
  return Canvas(31, 31);
}

// Copies the left column to the right edge and the top row to the bottom edge; all four corners
// end up with the colour of (0, 0). It has to follow the painting, since anything drawn later on
// one edge alone would break the match.
void Periodic(Canvas& c) {
  for (int i = 0; i < 31; ++i) {
    c.Set(30, i, c.At(0, i));
    c.Set(i, 30, c.At(i, 0));
  }
}

Canvas CaveFloor(const ArtRamps& a) {
  Canvas c = Blank();
  FillGround(c, a.rock, 101, 0.3f, 0.6f);
  Speckle(c, a.rock[1], 102, 0.9f);
  Speckle(c, a.rock[6], 103, 0.95f);
  Periodic(c);
  return c;
}

Canvas Flagstones(const ArtRamps& a) {
  Canvas c = Blank();
  FillGround(c, a.stone, 111, 0.35f, 0.6f);
  for (int y = 0; y < 31; ++y)
    for (int x = 0; x < 31; ++x) {
      // Slabs are 15 pixels wide and high, and the second course is shifted by 7: its upright
      // joints fall on columns 7 and 22 instead of 14 and 29. Row 30 would start a third course,
      // but Periodic replaces it with row 0.
      bool joint = (y % 15 == 14) || ((x + (y / 15) * 7) % 15 == 14);
      if (joint) c.Set(x, y, a.stone[1]);
    }
  c.Line(3, 4, 7, 8, a.stone[2]);
  c.Line(7, 8, 6, 12, a.stone[2]);
  c.Line(20, 18, 24, 21, a.stone[2]);
  Periodic(c);
  return c;
}

Canvas TowerTiles(const ArtRamps& a) {
  Canvas c = Blank();
  for (int y = 0; y < 31; ++y)
    for (int x = 0; x < 31; ++x) {
      bool dark = ((x % 30) / 10 + (y % 30) / 10) % 2 == 0;
      float n = TileNoise(static_cast<float>(x), static_cast<float>(y), 121);
      c.Set(x, y, a.steel.At((dark ? 0.3f : 0.45f) + 0.15f * n));
      // Joints fall on 0, 10, 20 and 30, so all four edges are one plain colour and the tile needs
      // no Periodic.
      if (x % 10 == 0 || y % 10 == 0) c.Set(x, y, a.steel[1]);
    }
  return c;
}

Canvas CarpetFloor(const ArtRamps& a) {
  Canvas c = Blank();
  for (int y = 0; y < 31; ++y)
    for (int x = 0; x < 31; ++x) {
      int u = x % 15, v = y % 15;
      // Steps from the centre of a 15 pixel cell, counted along rows and columns, which makes the
      // shapes diamonds: a gold ring at 5 and a gold cross of five pixels in the middle. Columns 0
      // and 30 get the same u and the same weave parity, so the edges match by themselves.
      int d = std::abs(u - 7) + std::abs(v - 7);
      c.Set(x, y,
            d == 5 ? a.gold[4] : (d < 2 ? a.gold[3] : a.red.At(0.35f + 0.1f * ((x + y) % 2))));
    }
  return c;
}

Canvas MineFloor(const ArtRamps& a) {
  Canvas c = CaveFloor(a);
  for (int y = 0; y < 31; ++y) {
    // A sleeper is two rows high and goes down before the rails of either row, which keeps the
    // rails on top. Six divides 30, so the spacing carries on into the next tile.
    if (y % 6 == 2) c.FillRect(7, y, 23, y + 1, a.wood[2]);
    c.Set(10, y, a.steel[5]);
    c.Set(20, y, a.steel[5]);
    c.Set(11, y, a.steel[2]);
    c.Set(21, y, a.steel[2]);
  }
  return c;
}

Canvas RockWall(const Ramp& rock, uint32_t seed) {
  Canvas c = Blank();
  c.Fill(rock[0]);
  for (int k = 0; k < 14; ++k) {
    float x = static_cast<float>(Hash(k, 1, seed) % 30),
          y = static_cast<float>(Hash(k, 2, seed) % 30);
    float r = 4 + static_cast<float>(Hash(k, 3, seed) % 4);
    // Each stone is drawn nine times, 30 pixels apart, so one that is cut off at an edge comes
    // back in at the opposite one. A stone at x = 28 with r = 5 has a copy at -2 that reaches
    // column 3.
    for (float ox : {-30.0f, 0.0f, 30.0f})
      for (float oy : {-30.0f, 0.0f, 30.0f})
        ShadeEllipse(c, x + ox, y + oy, r, r * 0.8f, rock, 0.1f, 0.8f);
  }
  Periodic(c);
  return c;
}

Canvas BlockWall(const ArtRamps& a, const Ramp& stone, int blockW, int blockH, bool broken) {
  Canvas c = Blank();
  for (int y = 0; y < 31; ++y)
    for (int x = 0; x < 31; ++x) {
      // Odd courses move by half a block: with blockW 10 the shift is 5, and x = 4 gives u = 9, a
      // joint. Taking x and y modulo 30 first gives column and row 30 the same joints as 0. A size
      // that does not divide 30 leaves a shorter last block: height 8 makes three full courses and
      // one of 6 rows.
      int row = (y % 30) / blockH, shift = (row % 2) * blockW / 2;
      int u = (x % 30 + shift) % blockW, v = (y % 30) % blockH;
      float n = TileNoise(static_cast<float>(x), static_cast<float>(y), 131 + row);
      int16_t colour = stone.At(0.35f + 0.3f * n);
      // The joint is tested first, so it wins where it meets the lit left or top edge. Size() - 2
      // picks the second to last step of whatever ramp is passed in.
      if (u == blockW - 1 || v == blockH - 1)
        colour = stone[0];
      else if (u == 0 || v == 0)
        colour = stone[stone.Size() - 2];
      c.Set(x, y, colour);
    }
  if (broken) {
    c.FillRect(18, 5, 24, 9, a.dark[0]);
    c.FillRect(4, 20, 9, 24, a.dark[0]);
    c.Set(19, 10, stone[1]);
  }
  return c;
}

Canvas MineWall(const ArtRamps& a) {
  Canvas c = RockWall(a.rock, 141);
  ShadeRect(c, 2, 0, 6, 30, a.wood, 0.2f, 0.7f);
  ShadeRect(c, 24, 0, 28, 30, a.wood, 0.2f, 0.7f);
  ShadeRect(c, 0, 3, 30, 7, a.wood, 0.3f, 0.8f);
  return c;
}

// The floor is copied, so one floor can serve many figures.
Canvas OnFloor(const Canvas& floor, const Canvas& figure) {
  Canvas c = floor;
  c.Blit(figure, 0, 0);
  return c;
}

Canvas Stairs(const ArtRamps& a, bool up) {
  Canvas c = BlockWall(a, a.stone, 10, 8, false);
  for (int step = 0; step < 6; ++step) {
    int y = 4 + step * 4;
    // Climbing stairs go from 0.9 at the top step down to 0.4 at the bottom one; descending stairs
    // start at 0.35 and sink to 0.1, so they lead into the dark.
    float t = up ? 0.9f - step * 0.1f : 0.35f - step * 0.05f;
    c.FillRect(6, y, 24, y + 3, a.stone.At(t));
    c.Line(6, y, 24, y, a.stone.At(t + 0.15f));
    c.Line(6, y + 3, 24, y + 3, a.ink);
  }
  if (!up) c.FillRect(8, 26, 22, 30, a.ink);
  // An arrow cut into the wall shows the way.
  int ay = up ? 2 : 28;
  // One pixel for the tip and a five pixel bar two rows behind it. The downward arrow lies on the
  // ink pit on rows 26 to 30, so it has to come after that fill.
  c.Set(15, ay, a.gold[6]);
  c.Line(13, ay + (up ? 2 : -2), 17, ay + (up ? 2 : -2), a.gold[5]);
  return c;
}

Canvas Door(const ArtRamps& a, bool east) {
  Canvas c = BlockWall(a, a.stone, 10, 8, false);
  c.FillRect(8, 6, 22, 30, a.ink);
  c.FillEllipse(15, 8, 7, 5, a.ink);
  ShadeRect(c, 9, 8, 21, 30, a.wood, 0.2f, 0.7f);
  for (int x = 11; x < 21; x += 3) c.Line(x, 8, x, 30, a.wood[1]);
  c.FillRect(9, 14, 21, 14, a.steel[3]);
  c.FillRect(9, 24, 21, 24, a.steel[3]);
  int knob = east ? 19 : 11;
  c.Set(knob, 19, a.gold[6]);
  // The arrow above the door points the way through it.
  int tip = east ? 26 : 4, tail = east ? 20 : 10;
  // The barbs sit one column behind the tip: east runs from 20 to 26 with barbs at 25, west from
  // 10 to 4 with barbs at 5.
  c.Line(tail, 2, tip, 2, a.gold[5]);
  c.Set(tip + (east ? -1 : 1), 1, a.gold[5]);
  c.Set(tip + (east ? -1 : 1), 3, a.gold[5]);
  return c;
}

// Paints one prop on a canvas of its own and lays it over a copy of the floor. The kind is the
// position in the props list of AddDungeonTiles; a kind with no case leaves the plain floor.
Canvas Prop(const ArtRamps& a, const Canvas& floor, int kind) {
  Canvas c = floor;
  Canvas p = Blank();
  switch (kind) {
    case 0:  // statue
      ShadeRect(p, 8, 22, 22, 28, a.stone, 0.2f, 0.8f);
      ShadeEllipse(p, 15, 8, 4, 4, a.stone, 0.3f, 1.0f);
      ShadePolygon(p, {{10, 12}, {20, 12}, {21, 22}, {9, 22}}, a.stone, 0.2f, 0.9f);
      break;
    case 1:  // crystal
      Shard(p, a.ice, {11, 28}, {9, 6}, 3);
      Shard(p, a.purple, {17, 28}, {19, 3}, 4);
      Shard(p, a.ice, {22, 28}, {25, 14}, 2.5f);
      break;
    case 2:  // a torch on the wall
      p = BlockWall(a, a.stone, 10, 8, false);
      ShadeRect(p, 14, 14, 16, 22, a.wood, 0.2f, 0.8f);
      Flames(p, a.fire, 15, 14, 9, 4, 7);
      break;
    case 3:  // boulder
      ShadeEllipse(p, 15, 17, 12, 11, a.rock, 0.1f, 0.9f);
      break;
    case 4:  // stalagmites
      Shard(p, a.rock, {9, 29}, {8, 7}, 4);
      Shard(p, a.rock, {19, 29}, {21, 12}, 5);
      break;
    case 5:  // a shelf of old books
      ShadeRect(p, 3, 2, 27, 29, a.wood, 0.1f, 0.5f);
      // Three rows of books, six pixels high with two rows of shelf between them. Books are two
      // pixels wide and x / 2 alternates their colour: x = 5 gives leather, x = 7 gives red.
      for (int y = 6; y < 28; y += 8)
        for (int x = 5; x < 26; x += 2)
          ShadeRect(p, x, y, x + 1, y + 5, (x / 2) % 2 ? a.red : a.leather, 0.2f, 0.7f);
      break;
    case 6:  // chasm
      p = ChasmTile(a, floor);
      break;
    case 7:  // lava
      for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 31; ++x)
          p.Set(x, y,
                a.fire.At(0.3f +
                          0.6f * TileNoise(static_cast<float>(x), static_cast<float>(y), 151)));
      break;
    case 8:  // throne
      ShadeRect(p, 8, 3, 22, 20, a.gold, 0.3f, 0.9f);
      ShadeRect(p, 10, 6, 20, 18, a.red, 0.2f, 0.7f);
      ShadeRect(p, 6, 18, 24, 28, a.gold, 0.2f, 0.8f);
      break;
    case 9:  // pillar
      ShadeRect(p, 9, 0, 21, 30, a.stone, 0.15f, 1.0f);
      ShadeRect(p, 7, 0, 23, 3, a.stone, 0.3f, 0.9f);
      ShadeRect(p, 7, 27, 23, 30, a.stone, 0.2f, 0.8f);
      break;
    case 10:  // bars
      p.Fill(a.dark[0]);
      for (int x = 2; x < 31; x += 5) ShadeRect(p, x, 0, x + 1, 30, a.steel, 0.3f, 0.9f);
      ShadeRect(p, 0, 5, 30, 6, a.steel, 0.3f, 0.8f);
      ShadeRect(p, 0, 24, 30, 25, a.steel, 0.3f, 0.8f);
      break;
    case 11:  // still deep water
      p = DeepWaterTile(a, floor);
      break;
    case 12:  // coffin
      ShadePolygon(p, {{11, 2}, {19, 2}, {23, 9}, {20, 29}, {10, 29}, {7, 9}}, a.wood, 0.1f, 0.7f);
      p.Line(15, 6, 15, 16, a.gold[5]);
      p.Line(12, 9, 18, 9, a.gold[5]);
      break;
    case 13:  // barrels
      ShadeEllipse(p, 10, 18, 6, 8, a.wood, 0.2f, 0.8f);
      ShadeEllipse(p, 21, 20, 6, 8, a.wood, 0.1f, 0.7f);
      p.Line(4, 14, 16, 14, a.steel[2]);
      p.Line(15, 16, 27, 16, a.steel[2]);
      break;
  }
  // Torch, chasm, lava, bars and deep water fill the whole tile, so they have no silhouette to
  // outline.
  if (kind != 2 && kind != 6 && kind != 7 && kind != 10 && kind != 11) p.Outline(a.ink);
  c.Blit(p, 0, 0);
  return c;
}

// The look points into the ramps of a, so it must not outlive them; both callers pass it straight
// to DrawFigure.
FigureLook DungeonFolk(const ArtRamps& a, bool aboo) {
  FigureLook l;
  l.skin = &a.skin;
  if (aboo) {  // the old hermit of the caverns
    l.tunic = &a.leaf;
    l.robe = true;
    l.headgear = Headgear::Hood;
    l.headgearRamp = &a.leaf;
    l.beard = &a.snow;
    l.weapon = Weapon::Staff;
    l.breadth = 2;
    l.height = 25;
  } else {  // Rezmus, the treasure-hungry sorcerer
    l.tunic = &a.gold;
    l.robe = true;
    l.cape = &a.purple;
    l.headgear = Headgear::Turban;
    l.headgearRamp = &a.purple;
    l.beard = &a.dark;
    l.weapon = Weapon::Wand;
  }
  return l;
}

}  // namespace

void AddDungeonTiles(ArtSet& art, const ArtRamps& a) {
  const Canvas cave = CaveFloor(a), ruins = Flagstones(a), tower = TowerTiles(a);
  const Canvas carpet = CarpetFloor(a);
  auto put = [&](const std::string& name, const Canvas& c) { art.Tile(name, c); };
  put("CaveFlr.SPR", cave);
  put("RuinFlr.SPR", ruins);
  put("TowrFlr.SPR", tower);
  put("DRock.SPR", RockWall(a.stone, 171));
  put("Carpet.SPR", carpet);
  put("MineFlr.SPR", MineFloor(a));
  {
    Canvas moss = cave;
    Speckle(moss, a.leaf[3], 181, 0.7f);
    Speckle(moss, a.leaf[5], 182, 0.85f);
    put("MossFlr.SPR", moss);
    Canvas bones = cave;
    ShadeRod(bones, {6, 20}, {14, 23}, 2, a.bone, 0.4f, 1.0f);
    ShadeEllipse(bones, 21, 10, 3, 2.5f, a.bone, 0.4f, 1.0f);
    bones.Set(20, 10, a.ink);
    bones.Set(22, 10, a.ink);
    put("BoneFlr.SPR", bones);
    Canvas ice(31, 31);
    FillGround(ice, a.ice, 183, 0.45f, 0.8f);
    Periodic(ice);
    put("IceFlr.SPR", ice);
    Canvas planks(31, 31);
    FillGround(planks, a.wood, 184, 0.4f, 0.6f);
    for (int y = 0; y < 31; y += 6) planks.Line(0, y, 30, y, a.wood[1]);
    put("Planks.SPR", planks);
    Canvas rubble = ruins;
    // The remainder scatters the rocks while they advance to the right: their rows are 8, 15, 22,
    // 13, 20 and 11.
    for (int k = 0; k < 6; ++k) Rock(rubble, a, 4 + k * 4.5f, 8 + (k * 7) % 16, 2);
    put("Rubble.SPR", rubble);
    Canvas sand(31, 31);
    FillGround(sand, a.sand, 185, 0.3f, 0.6f);
    Periodic(sand);
    put("SandFlr.SPR", sand);
    Canvas grate = tower;
    grate.FillRect(6, 6, 24, 24, a.ink);
    for (int x = 7; x < 24; x += 3) grate.Line(x, 6, x, 24, a.steel[4]);
    put("Grate.SPR", grate);
  }
  put("CaveWall.SPR", RockWall(a.rock, 191));
  put("RuinWall.SPR", BlockWall(a, a.roof, 8, 5, true));
  put("TowrWall.SPR", BlockWall(a, a.stone, 15, 10, false));
  put("DarkWall.SPR", BlockWall(a, a.dark, 10, 10, false));
  put("MineWall.SPR", MineWall(a));
  put("IceWall.SPR", RockWall(a.ice, 192));
  // Entry k here, entry k of propFloors and case k of Prop belong together, and the loop count has
  // to agree with them. Entry 8, for instance, is the throne, on carpet.
  const char* props[] = {"Statue.SPR", "Crystal.SPR", "Torch.SPR",  "Boulder.SPR", "Stalag.SPR",
                         "DShelf.SPR", "Chasm.SPR",   "Lava.SPR",   "Throne.SPR",  "Pillar.SPR",
                         "Bars.SPR",   "DWater.SPR",  "Coffin.SPR", "Barrel.SPR"};
  const Canvas* propFloors[] = {&ruins, &cave,   &cave,  &cave, &cave, &tower, &cave,
                                &cave,  &carpet, &tower, &cave, &cave, &ruins, &cave};
  for (int k = 0; k < 14; ++k) put(props[k], Prop(a, *propFloors[k], k));
  put("StairUp.SPR", Stairs(a, true));
  put("StairDn.SPR", Stairs(a, false));
  put("DoorE.SPR", Door(a, true));
  put("DoorW.SPR", Door(a, false));

  // The story's figures and places, each on the floor of the dungeon it is met in.
  put("ZodiacT.SPR", OnFloor(cave, EnemyFigure(a, "BZodiac")));
  put("RobotT.SPR", OnFloor(ruins, EnemyFigure(a, "BRobot")));
  put("DragonT.SPR", OnFloor(cave, EnemyFigure(a, "BMasrth")));
  put("ViiraT.SPR", OnFloor(tower, EnemyFigure(a, "BViira")));
  put("Zodiac2T.SPR", OnFloor(carpet, EnemyFigure(a, "BZodiac2")));
  put("Aboo.SPR", OnFloor(cave, DrawFigure(a, DungeonFolk(a, true), View::Front)));
  put("Rezmus.SPR", OnFloor(ruins, DrawFigure(a, DungeonFolk(a, false), View::Front)));
  {
    Canvas mist = tower;
    for (int y = 0; y < 31; ++y)
      for (int x = 0; x < 31; ++x) {
        float n = PeriodicNoise(static_cast<float>(x), static_cast<float>(y), 5, 30, 201);
        float d = std::hypot(x - 15.0f, y - 15.0f) / 15.0f;
        // The mist thins outwards because the noise has to be stronger there: above about 0.29 in
        // the centre, 0.5 half way out, and 1.75 at the middle of an edge.
        if (n * (1.2f - d) > 0.35f) mist.Set(x, y, a.snow.At(0.5f + n * 0.5f));
      }
    Sparkles(mist, a.ice, 6, 202);
    put("Mist.SPR", mist);
    Canvas altar = ruins;
    // The altar gets its own canvas so that the outline follows the stone and not the floor; the
    // flames come after it and stay without one.
    Canvas stone(31, 31);
    ShadeRect(stone, 5, 14, 25, 27, a.stone, 0.2f, 0.9f);
    ShadeRect(stone, 3, 11, 27, 14, a.stone, 0.3f, 1.0f);
    stone.Outline(a.ink);
    altar.Blit(stone, 0, 0);
    Flames(altar, a.purple, 15, 11, 9, 4, 203);
    put("Altar.SPR", altar);
  }
}

}  // namespace content::art
