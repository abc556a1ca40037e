/*
 * Holds the data the world is populated from: one row per town, manor, harbour and dungeon, and
 * the sequence the dungeon records take. PlacePlaces reads the rows, finds each a cell with Snap,
 * lays the roads region by region, and only then builds the records. Strings double as keys
 * between rows: a harbour finds its other end by label and a dungeon its row by name, and a key
 * that matches nothing throws std::logic_error.
 */
#include "content/tables/world_place_plans.h"

#include "content/tables/tile_codes.h"

namespace content::world_build {

using P = PlaceKind;
namespace T = content::tiles;

// Row order matters: each place is fitted round those already standing, so moving a row can shift
// later ones, and a region's first row starts the road network the rest join. Fasdar comes first
// because Snap returns its cell untested; {63, 7} is row 1 of its sector, which Fits would refuse
// a manor. Other cells are wishes: {30, 21} lies in column 0, manors need columns 2 to 8, so ring
// 2 is the first that can serve, and {28, 21} wins over {32, 21} when both fit.
std::vector<PlacePlan> PlacePlans() {
  // Picture codes are given in the grass form even in the desert, since PlaceCode adds the letter
  // step: 1 per letter for manors and dungeons, 3 for towns. kZorvCastle and kDarkCastle are used
  // unchanged, and harbours leave 0 because their base is kHarbourG. Harbour labels must name each
  // other, as N1 and I1a do, or the way back leads elsewhere.
  return {
      // The north and the green middle lands, from the hero's castle outwards.
      {P::Manor, kNorth, {63, 7}, "Fasdar", 1, "Daithen", 0, T::kCastle0G, "", ""},
      {P::Town, kNorth, {52, 15}, "Frostby", 0, "", 0, T::kTownG, "", ""},
      {P::Dungeon, kNorth, {72, 13}, "Kelvar Mine", 0, "DMine", 1, T::kDungeonG, "", ""},
      {P::Dungeon, kNorth, {47, 23}, "Zodiac Cave", 0, "DZodi", 2, T::kCaveG, "", ""},
      {P::Town, kNorth, {80, 21}, "Kelvar", 0, "", 0, T::kVillageG, "", ""},
      {P::Manor, kNorth, {30, 21}, "Elkwood", 2, "Elkwood", 0, T::kCastle1G, "", ""},
      {P::Manor, kNorth, {46, 15}, "Stonedeep", 8, "Dravim", 0, T::kCastle2G, "", ""},
      {P::Manor, kNorth, {86, 27}, "Arcanum", 4, "Arcan", 0, T::kCastle1G, "", ""},
      {P::Dungeon, kNorth, {27, 31}, "Misty Tower", 0, "DMisty", 3, T::kTowerG, "", ""},
      {P::Town, kNorth, {44, 34}, "Ardel", 0, "", 0, T::kTownG, "", ""},
      {P::Harbour, kNorth, {100, 28}, "N1", 0, "", 0, 0, "I1a", "Valdun Isle"},
      {P::Harbour, kNorth, {38, 12}, "N4", 0, "", 0, 0, "N5", "Brisk"},
      {P::Manor, kNorth, {14, 38}, "Silverleaf", 12, "Sylvan", 0, T::kCastle2G, "", ""},
      {P::Town, kNorth, {14, 46}, "Brisk", 0, "", 0, T::kVillageG, "", ""},
      {P::Harbour, kNorth, {5, 47}, "N5", 0, "", 0, 0, "N4", "Frostby"},
      {P::Dungeon, kNorth, {18, 55}, "The Apocalypse", 0, "DApoc", 6, T::kRuinsG, "", ""},
      {P::Manor, kNorth, {24, 57}, "Sylvania", 3, "Sylvan", 0, T::kCastle0G, "", ""},
      {P::Town, kNorth, {34, 56}, "Mirwen", 0, "", 0, T::kTownG, "", ""},
      {P::Dungeon, kNorth, {62, 40}, "Aboo's Cavern", 0, "DAboo", 7, T::kCaveG, "", ""},
      {P::Manor, kNorth, {46, 44}, "Aldmoor", 7, "Elkwood", 0, T::kCastle0G, "", ""},
      {P::Town, kNorth, {72, 45}, "Tolgar", 0, "", 0, T::kTownG, "", ""},
      {P::Manor, kNorth, {76, 52}, "Ragnhall", 9, "Sylvan", 0, T::kCastle2G, "", ""},
      {P::Manor, kNorth, {92, 56}, "Dravimor", 6, "Dravim", 0, T::kZorvCastle, "", ""},
      {P::Manor, kNorth, {60, 56}, "Greyabbey", 11, "Kagemor", 0, T::kCastle1G, "", ""},
      {P::Dungeon, kNorth, {50, 59}, "Under Pass", 0, "DPass", 1, T::kDungeonG, "", ""},
      {P::Harbour, kNorth, {98, 58}, "N2", 0, "", 0, 0, "I2a", "Essen Isle"},
      {P::Harbour, kNorth, {6, 58}, "N3", 0, "", 0, 0, "S1", "Sandrel Coast"},
      // The desert south of the great range.
      {P::Dungeon, kSouth, {52, 71}, "Dungeon Pass", 0, "DPass", 1, T::kDungeonG, "", ""},
      {P::Town, kSouth, {26, 76}, "Sandrel", 0, "", 0, T::kTownG, "", ""},
      {P::Harbour, kSouth, {8, 74}, "S1", 0, "", 0, 0, "N3", "Mirwen Coast"},
      {P::Dungeon, kSouth, {40, 80}, "Heftak Ruins", 0, "DHeft", 8, T::kRuinsG, "", ""},
      {P::Manor, kSouth, {34, 83}, "Plainsend", 13, "Elkwood", 0, T::kCastle1G, "", ""},
      {P::Town, kSouth, {66, 81}, "Qadim", 0, "", 0, T::kTownG, "", ""},
      {P::Manor, kSouth, {56, 84}, "Brokhold", 14, "Dravim", 0, T::kCastle0G, "", ""},
      {P::Dungeon, kSouth, {84, 78}, "Masreth's Cave", 0, "DMasr", 10, T::kCaveG, "", ""},
      {P::Manor, kSouth, {88, 70}, "Emberpeak", 15, "Arcan", 0, T::kCastle2G, "", ""},
      {P::Harbour, kSouth, {44, 86}, "S2", 0, "", 0, 0, "I4a", "Orlan"},
      {P::Harbour, kSouth, {97, 70}, "S3", 0, "", 0, 0, "I2c", "Essen Isle"},
      {P::Harbour, kSouth, {72, 86}, "S4", 0, "", 0, 0, "I4b", "Infinite Shore"},
      // The eastern isle.
      {P::Harbour, kEastIsle, {108, 28}, "I1a", 0, "", 0, 0, "N1", "Arcanum"},
      {P::Town, kEastIsle, {124, 20}, "Valdun", 0, "", 0, T::kTownG, "", ""},
      {P::Manor, kEastIsle, {114, 26}, "Starspire", 10, "Arcan", 0, T::kCastle0G, "", ""},
      {P::Manor, kEastIsle, {120, 40}, "Kagemori", 5, "Kagemor", 0, T::kCastle1G, "", ""},
      {P::Dungeon, kEastIsle, {126, 34}, "Rezmus' Ruins", 0, "DRezm", 12, T::kRuinsG, "", ""},
      {P::Harbour, kEastIsle, {120, 44}, "I1b", 0, "", 0, 0, "I2b", "Essen Isle"},
      // The desert isle.
      {P::Harbour, kDesertIsle, {106, 62}, "I2a", 0, "", 0, 0, "N2", "Dravimor"},
      {P::Town, kDesertIsle, {116, 76}, "Essen", 0, "", 0, T::kTownG, "", ""},
      {P::Manor, kDesertIsle, {112, 64}, "Lumen", 16, "Kagemor", 0, T::kCastle2G, "", ""},
      {P::Manor, kDesertIsle, {124, 86}, "Snigwarren", 17, "Sylvan", 0, T::kCastle0G, "", ""},
      {P::Dungeon, kDesertIsle, {118, 88}, "Viira's Tower", 0, "DViira", 14, T::kTowerG, "", ""},
      {P::Harbour, kDesertIsle, {118, 60}, "I2b", 0, "", 0, 0, "I1b", "Valdun Isle"},
      {P::Harbour, kDesertIsle, {106, 80}, "I2c", 0, "", 0, 0, "S3", "Masreth Coast"},
      // The southern isle.
      {P::Harbour, kSouthIsle, {44, 91}, "I4a", 0, "", 0, 0, "S2", "Heftak Coast"},
      {P::Town, kSouthIsle, {36, 94}, "Orlan", 0, "", 0, T::kVillageG, "", ""},
      {P::Dungeon, kSouthIsle, {28, 94}, "Orlan Crypt", 0, "DCrypt", 11, T::kRuinsG, "", ""},
      {P::Dungeon,
       kSouthIsle,
       {58, 95},
       "Tower of Infinite",
       0,
       "DInfin",
       14,
       T::kDarkCastle,
       "",
       ""},
      {P::Harbour, kSouthIsle, {60, 91}, "I4b", 0, "", 0, 0, "S4", "Qadim Coast"},
  };
}

// Each name must match its Dungeon row letter for letter; a row not named here would still get its
// entrance and road but no record. Keep all 13 entries filled, as a missing one becomes a null
// pointer that is turned into a std::string. PlacePlaces also compares the two passage names
// literally, to tag them and swap their return cells, so a renaming has to reach there too.
const char* const kDungeonOrder[13] = {
    "Kelvar Mine",   "Zodiac Cave",   "Misty Tower",      "Under Pass",   "The Apocalypse",
    "Aboo's Cavern", "Heftak Ruins",  "Masreth's Cave",   "Dungeon Pass", "Orlan Crypt",
    "Rezmus' Ruins", "Viira's Tower", "Tower of Infinite"};

}  // namespace content::world_build
