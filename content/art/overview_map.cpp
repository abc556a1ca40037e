/*
 * Loads the codes of all world sectors and paints them as one small map, a pixel per cell, beside
 * two framed panels. The table from ReadWorldMaps goes to OverviewMap, which asks OverviewColour
 * for each cell; a code without a colour throws, so no partly drawn map is returned.
 */
#include "content/art/overview_map.h"

#include <cstdio>
#include <stdexcept>

#include "common/text_record.h"
#include "content/art/image_files.h"
#include "platform/game_folder.h"

namespace content::art {

// Codes 1 to 69 all have a colour; zero, negative and higher codes reach the throw at the end.
uint8_t OverviewColour(int16_t code) {
  using namespace colour;
  if (code == 1 || code == 5) return code == 1 ? kMapGrass : kMapForest;
  if (code == 7) return kMapMixedGrass;
  if (code == 2 || code == 8) return kMapDesert;
  if (code == 3 || code == 6 || code == 9) return kMapSnow;
  if (code == 10 || code == 11) return kMapMountain;
  if (code == 4) return kMapOcean;
  if (code >= 12 && code <= 34) return kMapWater;
  if (code >= 35 && code <= 43) return kMapTown;
  if (code >= 44 && code <= 52) return kMapManor;
  if (code >= 53 && code <= 55) return kMapHarbour;
  if (code >= 56 && code <= 58) return kMapDungeon;
  if (code >= 59 && code <= 64) return kMapCave;
  if (code >= 65 && code <= 67) return kMapTower;
  if (code == 68) return kMapDarkCastle;
  if (code == 69) return kMapZorvCastle;
  throw std::runtime_error("world TileCode " + std::to_string(code) + " has no overview colour");
}

WorldCodes ReadWorldMaps(const std::filesystem::path& gameDir) {
  platform::GameFolder folder(gameDir);
  WorldCodes world(kSectors);
  for (int s = 1; s <= kSectors; ++s) {
    char name[16];
    // File numbers start at 0 while sectors start at 1: sector 1 is WORLD000.MAP and sector 238 is
    // WORLD237.MAP.
    std::snprintf(name, sizeof name, "WORLD%03d.MAP", s - 1);
    common::RecordReader in(folder.Read(name));
    for (int cell = 0; cell < 60; ++cell) world[s - 1][cell] = in.ReadInt16();
  }
  return world;
}

// The world table must hold at least kSectors entries, since the indexing below is not checked.
Canvas OverviewMap(const ArtRamps& a, const WorldCodes& world) {
  Canvas c(kScreenWidth, kScreenHeight);
  // A dark ground, with a lighter panel under the list (150, 12..) and under the menu.
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) c.Set(x, y, a.night[1 + (x + y) % 2]);
  c.FillRect(147, 6, 316, 184, a.night[0]);
  c.Rect(146, 5, 317, 185, colour::kFrameFirst + 4);
  c.FillRect(10, 115, 126, 184, a.night[0]);
  c.Rect(9, 114, 127, 185, colour::kFrameFirst + 4);
  // Column 150 is never inked by the list's letters, which start one pixel to its right.
  c.Rect(9, 9, 150, 112, colour::kFrameFirst + 6);
  for (int s = 1; s <= kSectors; ++s) {
    // Sectors lie 14 to a row, each 10 x 6 pixels. Sector 16 starts at (20, 16); sector 238 starts
    // at (140, 106) and ends at (149, 111), just inside the frame.
    int x0 = 10 + 10 * ((s - 1) % 14), y0 = 10 + 6 * ((s - 1) / 14);
    for (int cell = 0; cell < 60; ++cell)
      c.Set(x0 + cell % 10, y0 + cell / 10, OverviewColour(world[s - 1][cell]));
  }
  return c;
}

}  // namespace content::art
