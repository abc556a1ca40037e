/*
 * Builds the picture of every world tile code and files it in the art set under that code's name.
 * The name list is the shared key: code k is entry k - 1, and the painting code reaches names only
 * through that rule. Grounds, plants and mountains are placed one by one, shores take their shape
 * from the tile look table, and the places are laid out by arithmetic over three grounds. Moving a
 * name in the list therefore puts a picture under the wrong name.
 */
#include "content/art/world_tiles.h"

#include "content/art/place_tiles.h"
#include "content/art/terrain_tiles.h"
#include "content/art/water_tiles.h"
#include "content/tables/world_tile_looks.h"

namespace content::art {

const std::vector<std::string>& WorldTileNames() {
  static const std::vector<std::string> kNames = {
      "Grass.SPR",    "Desert.SPR",   "Snow.SPR",     "Ocean.SPR",    "Tree.SPR",
      "Stree.SPR",    "Grassert.SPR", "Cactus.SPR",   "Grassnow.SPR", "Smount.SPR",
      "GMount.SPR",   "Water.SPR",    "Water2.SPR",   "Water3.SPR",   "Water4.SPR",
      "Water5.SPR",   "Water6.SPR",   "Water7.SPR",   "Water8.SPR",   "SWater.SPR",
      "SWater2.SPR",  "SWater3.SPR",  "SWater4.SPR",  "SWater5.SPR",  "SWater6.SPR",
      "SWater7.SPR",  "Sangle.SPR",   "Sangle2.SPR",  "Sangle3.SPR",  "Sangle4.SPR",
      "Wangle.SPR",   "Wangle2.SPR",  "Wangle3.SPR",  "Wangle4.SPR",  "TownG.SPR",
      "DaPadG.SPR",   "PadG.SPR",     "TownS.SPR",    "DaPadS.SPR",   "PadS.SPR",
      "TownD.SPR",    "DaPadD.SPR",   "PadD.SPR",     "Castle0G.SPR", "Castle0S.SPR",
      "Castle0D.SPR", "Castle1G.SPR", "Castle1S.SPR", "Castle1D.SPR", "Castle2G.SPR",
      "Castle2S.SPR", "Castle2D.SPR", "HarbourG.SPR", "HarbourS.SPR", "HarbourD.SPR",
      "DungeonG.SPR", "DungeonS.SPR", "DungeonD.SPR", "CaveG.SPR",    "CaveS.SPR",
      "CaveD.SPR",    "RuinsG.SPR",   "RuinsS.SPR",   "RuinsD.SPR",   "TowerG.SPR",
      "TowerS.SPR",   "TowerD.SPR",   "DrkCastl.SPR", "ZorvCast.SPR"};
  return kNames;
}

void AddWorldTiles(ArtSet& art, const ArtRamps& a) {
  const std::vector<std::string>& names = WorldTileNames();
  // Codes count from 1 and the list from 0, so code 12 goes to names[11], "Water.SPR".
  auto put = [&](int code, const Canvas& c) { art.Tile(names[code - 1], c); };
  put(1, GroundTile(a, Ground::Grass));
  put(2, GroundTile(a, Ground::Desert));
  put(3, GroundTile(a, Ground::Snow));
  // No land bits are set, so no bank is drawn and the choice of bank has no effect.
  put(4, WaterTile(a, 0, Bank::Sand));
  put(5, TreeTile(a));
  put(6, SnowTreeTile(a));
  put(7, GroundTile(a, Ground::Dirt));
  put(8, CactusTile(a));
  put(9, GroundTile(a, Ground::SnowGrass));
  put(10, MountainTile(a, true));
  put(11, MountainTile(a, false));
  // The shores, each facing the land its code stands for, in the bank its code names.
  for (int16_t code = 12; code <= 34; ++code) {
    // The look gives both the land bits and the ground; any ground but snow gets a sand bank.
    const tiles::WorldTileLook look = tiles::LookOf(code);
    put(code,
        WaterTile(a, look.land, look.ground == tiles::Ground::Snow ? Bank::Snow : Bank::Sand));
  }
  // This order must match the G, S, D endings in the name list; it differs from codes 1 to 3,
  // where desert comes before snow.
  const Ground grounds[3] = {Ground::Grass, Ground::Snow, Ground::Desert};
  for (int g = 0; g < 3; ++g) {
    put(35 + 3 * g, TownTile(a, grounds[g]));
    put(36 + 3 * g, VillageTile(a, grounds[g]));
    put(37 + 3 * g, HamletTile(a, grounds[g]));
    // Manors run by style first and ground second: style 2 on snow (g = 1) is 44 + 6 + 1 = 51,
    // "Castle2S.SPR".
    for (int style = 0; style < 3; ++style)
      put(44 + 3 * style + g, ManorTile(a, grounds[g], style));
    // From here each kind of place has three codes in a row, one for each ground, so the step is g
    // and not 3 * g.
    put(53 + g, HarbourTile(a, grounds[g]));
    put(56 + g, DungeonTile(a, grounds[g]));
    put(59 + g, CaveTile(a, grounds[g]));
    put(62 + g, RuinsTile(a, grounds[g]));
    put(65 + g, TowerTile(a, grounds[g]));
  }
  put(68, DarkCastleTile(a));
  put(69, ZorvCastleTile(a));
}

}  // namespace content::art
