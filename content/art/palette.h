// The game's palettes. "Game.Pal" carries the text ramps the programs draw with (a glyph's row j
// in colour c - 3j), the frame, panel and overview colours at the places the programs use them,
// and the art ramps (grass, water, skin, ...) in the entries that are left.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace content::art {

struct Rgb {
  uint8_t r;
  uint8_t g;
  uint8_t b;
};

using PaletteData = std::array<Rgb, 256>;

// Palette indexes the programs and the overview map name.
namespace colour {
inline constexpr uint8_t kBlack = 0;
inline constexpr uint8_t kNearBlack = 1;
inline constexpr uint8_t kSelected = 30;
inline constexpr uint8_t kHeader = 29;
inline constexpr uint8_t kReward = 27;
inline constexpr uint8_t kMessage = 150;
inline constexpr uint8_t kUnselected = 190;
inline constexpr uint8_t kLabel = 140;
inline constexpr uint8_t kFrameFirst = 38;  // the StandardFrame's rings 38..47
inline constexpr uint8_t kPanel = 155;
inline constexpr uint8_t kSectorFrame = 154;
inline constexpr uint8_t kEnemyBox = 55;
inline constexpr uint8_t kMapGrass = 65;
inline constexpr uint8_t kMapMixedGrass = 66;
inline constexpr uint8_t kMapForest = 67;
inline constexpr uint8_t kMapDesert = 130;
inline constexpr uint8_t kMapSnow = 28;
inline constexpr uint8_t kMapMountain = 16;
inline constexpr uint8_t kMapOcean = 56;
inline constexpr uint8_t kMapWater = 59;
inline constexpr uint8_t kMapTown = 115;
inline constexpr uint8_t kMapManor = 100;
inline constexpr uint8_t kMapHarbour = 155;
inline constexpr uint8_t kMapDungeon = 10;
inline constexpr uint8_t kMapCave = 180;
inline constexpr uint8_t kMapTower = 200;
inline constexpr uint8_t kMapDarkCastle = 1;
inline constexpr uint8_t kMapZorvCastle = 220;
}  // namespace colour

// A run of palette entries from dark (level 0) to light.
class Ramp {
 public:
  Ramp() = default;
  explicit Ramp(std::vector<uint8_t> entries) : entries_(std::move(entries)) {}
  int Size() const { return static_cast<int>(entries_.size()); }
  // Levels outside the ramp are clamped to its ends.
  uint8_t operator[](int level) const;
  // t in 0..1 from darkest to lightest.
  uint8_t At(float t) const;

 private:
  std::vector<uint8_t> entries_;
};

struct ArtRamps {
  uint8_t ink = 0;  // the outline of figures
  Ramp grass, leaf, sand, snow, water, stone, wood, skin, red, blue, purple, gold, steel, rock,
      roof, fire, ice, lime, leather, night, pink, bone, teal, dark, straw;
};

struct GamePalette {
  PaletteData rgb{};
  ArtRamps art;
};

GamePalette BuildGamePalette();
// The victory picture's palette: the game palette in the warm light of the treasure, with the
// reward text ramp 27..6 kept a bright gold on black.
PaletteData BuildTreasurePalette(const GamePalette& game);

}  // namespace content::art
