// The TileCodes the generated maps use, and what each one is meant to show. The walking meaning
// of every code is fixed by the programs; which edge a water tile shows and which floor or wall a
// dungeon style uses is ours, and the art generator draws the pictures to match this file.
#pragma once

#include <cstdint>

namespace content::tiles {

// ---- World ("TypeO.Grd", line k = code k) ----
// Plain ground, the roads and the fields.
inline constexpr int16_t kGrass = 1, kDesert = 2, kSnow = 3;
inline constexpr int16_t kOcean = 4;  // open water, no land on any of the eight neighbours
inline constexpr int16_t kTree = 5, kSnowTree = 6, kGrassDesert = 7, kCactus = 8, kGrassSnow = 9;
inline constexpr int16_t kSnowMountain = 10, kGrassMountain = 11;
// 12..34: shores, whose banks face the land on some of their sides and corners, of sand
// (12..19, 31..34) or of snow (20..30); which code faces which land is in world_tile_looks.h.
// Entrances; the letter is the terrain around them.
inline constexpr int16_t kTownG = 35, kTownS = 38, kTownD = 41;           // towns
inline constexpr int16_t kVillageG = 36, kVillageS = 39, kVillageD = 42;  // DaPad: small towns
inline constexpr int16_t kCastle0G = 44, kCastle1G = 47, kCastle2G = 50;  // manors (+1 S, +2 D)
inline constexpr int16_t kHarbourG = 53, kHarbourS = 54, kHarbourD = 55;
inline constexpr int16_t kDungeonG = 56, kCaveG = 59, kRuinsG = 62, kTowerG = 65;  // +1 S, +2 D
inline constexpr int16_t kDarkCastle = 68;
inline constexpr int16_t kZorvCastle = 69;  // the manor of character 6

// ---- Dungeons ("TypeD.Grd") ----
// Each dungeon is drawn in one style: one floor code and one wall code. Unreached screens are
// filled with the wall.
struct DungeonStyle {
  int16_t floor;
  int16_t wall;
  const char* what;
};
inline constexpr DungeonStyle kCaveStyle{1, 13, "cave: brown earth floor, rough rock wall"};
inline constexpr DungeonStyle kRuinsStyle{2, 14, "ruins: cracked flagstones, broken brick wall"};
inline constexpr DungeonStyle kTowerStyle{3, 15, "tower: grey tiles, dressed stone wall"};
inline constexpr DungeonStyle kCastleStyle{5, 16, "dark castle: red carpet, black stone wall"};
inline constexpr DungeonStyle kMineStyle{6, 17, "mine: gravel floor with rails, timbered rock"};
// Passages: 36 = stairs up (taken moving up or down: the screen above), 37 = stairs down (the
// screen below); 47 = door east (taken moving right or left: the screen to the right), 48 = door
// west (the screen to the left). The maps wall in stairs at left and right and doors above and
// below, so each is taken only in the way it shows.
inline constexpr int16_t kStairsUp = 36, kStairsDown = 37, kDoorEast = 47, kDoorWest = 48;
// Story figures on dungeon screens (drawn as the figure standing on that dungeon's floor).
inline constexpr int16_t kZodiacTile = 18;   // Zodiac, met moving up or left
inline constexpr int16_t kRobotTile = 21;    // the robot, met moving down or left
inline constexpr int16_t kMistTile = 38;     // a glowing mist, met moving left (scene)
inline constexpr int16_t kAbooTile = 40;     // Aboo, met moving down
inline constexpr int16_t kAltarTile = 41;    // an old altar, met moving down (scene)
inline constexpr int16_t kDragonTile = 42;   // Masreth the dragon, met moving right
inline constexpr int16_t kRezmusTile = 44;   // Rezmus, met moving right
inline constexpr int16_t kViiraTile = 46;    // Viira, met moving up or left
inline constexpr int16_t kZodiac2Tile = 49;  // Zodiac's second form, met moving right

// ---- Towns, interiors, castles (built-in tile tables of the town and castle programs) ----
inline constexpr int16_t kTGrass = 1, kTTree = 2, kTHouse2 = 3, kTHouse3 = 4, kTChurch = 5;
inline constexpr int16_t kTWeaponStore = 7, kTItemStore = 8, kTHospital = 9, kTPaving = 10;
inline constexpr int16_t kTSandHouse = 11, kTSandWeapon = 12, kTSandItem = 13, kTSandChurch = 14;
inline constexpr int16_t kTSandHospital = 15, kTSnowHouse1 = 16, kTSnowHouse2 = 17;
inline constexpr int16_t kTSnowWeapon = 18, kTSnowItem = 19, kTSnowHospital = 20;
inline constexpr int16_t kTSnowChurch = 21, kTSnow = 22, kTSnowTree = 23, kTDesert = 24;
inline constexpr int16_t kTCactus = 25;
inline constexpr int16_t kTOcean = 35;
inline constexpr int16_t kTGuy = 36, kTGirl1 = 37, kTGirl2 = 38, kTVillager = 39, kTPeasant = 40;
inline constexpr int16_t kTFloor = 41, kTWall = 42, kTTitle = 43, kTBed = 44, kTTable = 45;
inline constexpr int16_t kTBookShelf = 46, kTMerchant = 47, kTGMount = 48, kTSMount = 49;
inline constexpr int16_t kTMonk = 50, kTDoctor = 51, kTCastleWall = 52, kTWater = 53;
inline constexpr int16_t kTRoyalBed = 57, kTKing = 58, kTServant1 = 59, kTServant2 = 60;
inline constexpr int16_t kTServant3 = 61, kTServant4 = 62, kTSoldier = 63;

}  // namespace content::tiles
