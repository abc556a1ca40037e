// What the picture of each world TileCode shows at its edges: the ground a land tile stands on,
// and for a water tile where its banks run and what they are made of. The map generator chooses
// codes by it, the art generator draws by it and the validator checks the maps against it, so
// that a tile always meets the tiles around it with the ground they show.
#pragma once

#include <cstdint>

namespace content::tiles {

// The grounds in the order in which they may follow each other: snow gives way to snow-grass,
// snow-grass to grass, grass to dirt and dirt to sand.
enum class Ground : uint8_t { None, Snow, SnowGrass, Grass, Dirt, Sand };

// The land round a water cell: its four sides and the corners that are land while both sides
// beside them are water (a corner next to a land side is drawn as part of that side's bank).
enum LandSide : uint8_t {
  kLandN = 1,
  kLandE = 2,
  kLandS = 4,
  kLandW = 8,
  kLandNE = 16,
  kLandSE = 32,
  kLandSW = 64,
  kLandNW = 128
};

struct WorldTileLook {
  Ground ground = Ground::None;  // land: its ground; water: its banks' ground (None: open water)
  bool water = false;
  bool standing = false;  // a tree, a cactus, a mountain or an entrance stands on the ground
  uint8_t land = 0;       // water: the land its banks face
};

// The land mask of a water cell from which of its eight neighbours are land.
constexpr uint8_t LandMask(bool n, bool e, bool s, bool w, bool ne, bool se, bool sw, bool nw) {
  uint8_t m = (n ? kLandN : 0) | (e ? kLandE : 0) | (s ? kLandS : 0) | (w ? kLandW : 0);
  if (ne && !n && !e) m |= kLandNE;
  if (se && !s && !e) m |= kLandSE;
  if (sw && !s && !w) m |= kLandSW;
  if (nw && !n && !w) m |= kLandNW;
  return m;
}

// Shores: one land side; outer corners: two land sides; inner corners: land on a diagonal only.
// Sand banks run along the grass, the dirt and the sand; snow banks along the snow. The snow's
// eleven water codes hold every shore but the inner corner with land to the north-west, which
// the generator gives a bank of sand on a patch of snow-grass.
inline constexpr uint8_t kShoreLand[8] = {kLandN,          kLandE,          kLandS,
                                          kLandW,          kLandN | kLandE, kLandS | kLandE,
                                          kLandS | kLandW, kLandN | kLandW};
inline constexpr uint8_t kInnerLand[4] = {kLandNE, kLandSE, kLandSW, kLandNW};

constexpr WorldTileLook LookOf(int16_t code) {
  using G = Ground;
  if (code == 1) return {G::Grass};
  if (code == 2) return {G::Sand};
  if (code == 3) return {G::Snow};
  if (code == 4) return {G::None, true};
  if (code == 5) return {G::Grass, false, true};  // tree
  if (code == 6) return {G::Snow, false, true};   // snowy fir
  if (code == 7) return {G::Dirt};
  if (code == 8) return {G::Sand, false, true};  // cactus
  if (code == 9) return {G::SnowGrass};
  if (code == 10) return {G::Snow, false, true};   // mountain in the snow
  if (code == 11) return {G::Grass, false, true};  // mountain in the grass
  if (code >= 12 && code <= 19) return {G::Sand, true, false, kShoreLand[code - 12]};
  if (code >= 20 && code <= 27) return {G::Snow, true, false, kShoreLand[code - 20]};
  if (code >= 28 && code <= 30) return {G::Snow, true, false, kInnerLand[code - 28]};
  if (code >= 31 && code <= 34) return {G::Sand, true, false, kInnerLand[code - 31]};
  if (code == 68) return {G::Sand, false, true};   // the dark castle
  if (code == 69) return {G::Grass, false, true};  // the castle of Dravimor
  if (code >= 35 && code <= 43) {
    // Towns: three sizes on grass, then on snow, then on sand.
    const int g = (code - 35) / 3;
    return {g == 0 ? G::Grass : g == 1 ? G::Snow : G::Sand, false, true};
  }
  if (code >= 44 && code <= 67) {
    // Manors, harbours and dungeons: the grass form, then the snow form, then the sand form.
    const int g = (code - 44) % 3;
    return {g == 0 ? G::Grass : g == 1 ? G::Snow : G::Sand, false, true};
  }
  return {};
}

// The water code whose banks of the given ground face exactly this land; 0 when none does.
constexpr int16_t WaterCode(Ground bank, uint8_t land) {
  if (land == 0) return 4;
  for (int16_t code = 12; code <= 34; ++code) {
    const WorldTileLook look = LookOf(code);
    if (look.ground == bank && look.land == land) return code;
  }
  return 0;
}

constexpr int Rank(Ground g) {
  return static_cast<int>(g);
}

// Whether two land tiles may stand side by side: the same ground, grounds next to each other in
// the order above, or a dirt road meeting the snow-grass where it runs into the snow.
constexpr bool GroundsMeet(Ground a, Ground b) {
  if (a == Ground::None || b == Ground::None) return false;
  const int d = Rank(a) - Rank(b);
  if (d >= -1 && d <= 1) return true;
  return (a == Ground::Dirt && b == Ground::SnowGrass) ||
         (a == Ground::SnowGrass && b == Ground::Dirt);
}

// Whether a bank of the given ground may run along land of the other: sand along the warm
// grounds, snow along the snow, and either along the snow-grass between them.
constexpr bool BankMeets(Ground bank, Ground land) {
  if (land == Ground::SnowGrass) return true;
  if (bank == Ground::Snow) return land == Ground::Snow;
  return land == Ground::Grass || land == Ground::Dirt || land == Ground::Sand;
}

}  // namespace content::tiles
