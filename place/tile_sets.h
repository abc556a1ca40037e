// The tile sets of the town, home-castle and story programs: unlike the world and the dungeons,
// which read a TileList file, these programs carry the picture name of each TileCode 1..69 in
// their code. The HomeTileSet is the TownTileSet with the castle's walls, beds and people in
// place of the dungeon entrances; the SceneTileSet is the HomeTileSet with the doctor as code 64.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/module.h"
#include "place/place.h"

namespace place {

inline constexpr std::array<std::string_view, 69> kTownTileSet = {
    "Grass.SPR",    "Tree.SPR",     "House2.SPR",   "House3.SPR",   "Church.SPR",   "Church.SPR",
    "Store.SPR",    "IStore.SPR",   "Hospital.SPR", "TownLand.SPR", "SndHouse.SPR", "Shap.SPR",
    "SndItSt.SPR",  "SndChurk.SPR", "SndHosp.SPR",  "SnwHose1.SPR", "SnwHose2.SPR", "SnwShop.SPR",
    "SnwItSop.SPR", "SnwHosp.SPR",  "SnwChurk.SPR", "Snow.SPR",     "STree.SPR",    "Desert.SPR",
    "cactus.SPR",   "Grassert.SPR", "Grassnow.SPR", "Sangle2.SPR",  "Sangle3.SPR",  "Sangle4.SPR",
    "Wangle.SPR",   "Wangle2.SPR",  "Wangle3.SPR",  "Wangle4.SPR",  "Ocean.Spr",    "Guy.SPR",
    "Girl1.SPR",    "Girl2.SPR",    "Villager.SPR", "Peasant.SPR",  "HouseG.SPR",   "HouseW.SPR",
    "Title.SPR",    "Bed.SPR",      "Table.SPR",    "BookShlf.SPR", "Merchant.SPR", "GMount.SPR",
    "SMount.SPR",   "Monk.SPR",     "Doc.SPR",      "Castle2D.SPR", "Water.SPR",    "Water2.SPR",
    "Water3.SPR",   "Water4.SPR",   "DungeonS.SPR", "DungeonD.SPR", "CaveG.SPR",    "CaveS.SPR",
    "CaveD.SPR",    "RuinsG.SPR",   "RuinsS.SPR",   "RuinsD.SPR",   "TowerG.SPR",   "TowerS.SPR",
    "TowerD.SPR",   "DrkCastl.SPR", "Sangle.SPR"};

// The picture name of the code in the set; empty for a code outside 1..69, which has none.
constexpr std::string_view TilePicture(TileSet set, int code) {
  if (code < 1 || code > 69) return {};
  if (set != TileSet::Town) {
    switch (code) {
      case 52:
        return "CastleW.SPR";
      case 57:
        return "BedC.SPR";
      case 58:
        return "BedK.SPR";
      case 59:
        return "VillC.SPR";
      case 60:
        return "VillC2.SPR";
      case 61:
        return "VillGC.SPR";
      case 62:
        return "VillGC2.SPR";
      case 63:
        return "Soldier.SPR";
      case 64:
        if (set == TileSet::Scene) return "CDoc.SPR";
        break;
      default:
        break;
    }
  }
  return kTownTileSet[static_cast<size_t>(code - 1)];
}

// The picture of the code into the TileBuffer, read afresh on every call. A code outside 1..69
// names no picture and stops the program with "Bad file name".
void LoadPlaceTile(common::Module& m, TileSet set, int16_t code);
inline void LoadTownTile(common::Module& m, int16_t code) {
  LoadPlaceTile(m, TileSet::Town, code);
}
inline void LoadHomeTile(common::Module& m, int16_t code) {
  LoadPlaceTile(m, TileSet::Home, code);
}
inline void LoadSceneTile(common::Module& m, int16_t code) {
  LoadPlaceTile(m, TileSet::Scene, code);
}

}  // namespace place
