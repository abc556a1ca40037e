/*
 * Renders a block of world sectors from the game's picture folder into a PNG. WriteWorldView
 * checks and clips the block, loads the palette and sizes the sheet; DrawSectors then decodes the
 * listed tiles and stamps them by the codes that SectorCodes reads from each map. A bad block or a
 * missing palette throws, while missing maps and tiles merely leave their area unpainted. Numbers
 * and enlargement come last, on the finished sheet.
 */
#include "content/art/world_view.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>

namespace content::art {

namespace {

// Sectors are numbered from 1, row by row, up to 14 * 17 = 238. Each holds 10 by 6 cells of 30
// pixels, which gives 300 by 180.
constexpr int kWorldColumns = 14, kWorldRows = 17, kSectorWidth = 300, kSectorHeight = 180;

// The 60 codes of a sector's map, 0 where the map is missing or short.
std::vector<int> SectorCodes(const PictureFolder& folder, int sector) {
  char digits[8];
  // Files count from 0, so sector 1 reads WORLD000.MAP; the remainder keeps the number to three
  // digits.
  std::snprintf(digits, sizeof digits, "%03d", (sector - 1) % 1000);
  const std::string name = std::string("WORLD") + digits + ".MAP";
  std::vector<int> codes(60, 0);
  std::optional<FileBytes> map = folder.Read(name);
  if (!map) return codes;
  std::string text(map->begin(), map->end());
  // Stream extraction skips spaces but stops at a comma.
  std::replace(text.begin(), text.end(), ',', ' ');
  std::istringstream in(text);
  for (int& code : codes)
    if (!(in >> code)) break;
  return codes;
}

}  // namespace

void DrawSectors(Sheet& sheet, const PictureFolder& folder, const Palette8& palette,
                 const SectorBlock& block, int x, int y) {
  // The tiles are decoded once for the whole block; one without a file stays empty, keeping its
  // place so that code k is still entry k - 1.
  const std::vector<std::string> names = TileListNames(folder, "TypeO.Grd");
  std::vector<std::optional<Block>> tiles(names.size());
  for (size_t k = 0; k < names.size(); ++k) {
    std::optional<FileBytes> file = folder.Read(names[k]);
    if (file) tiles[k] = DecodeBlock(*file);
  }
  const int firstRow = (block.first - 1) / kWorldColumns,
            firstColumn = (block.first - 1) % kWorldColumns;
  for (int row = 0; row < block.rows; ++row)
    for (int column = 0; column < block.columns; ++column) {
      // Without this a block reaching past the right edge would wrap: sector 14 plus one column is
      // 15, the first of the next row.
      if (firstRow + row >= kWorldRows || firstColumn + column >= kWorldColumns) continue;
      const int sector = block.first + row * kWorldColumns + column;
      const std::vector<int> codes = SectorCodes(folder, sector);
      // Cell by cell in the order of the game's own drawing, so that each tile's 31st row and
      // column lie under the next tile as they do on screen.
      for (int cell = 0; cell < 60; ++cell) {
        const int code = codes[cell];
        // Code 0 from a missing or short map, a code past the list and a tile that was not loaded
        // all leave the cell as it was.
        if (code < 1 || code > static_cast<int>(tiles.size()) || !tiles[code - 1]) continue;
        const Block& tile = *tiles[code - 1];
        const int ox = x + column * kSectorWidth + (cell % 10) * 30;
        const int oy = y + row * kSectorHeight + (cell / 10) * 30;
        for (int py = 0; py < tile.height; ++py)
          for (int px = 0; px < tile.width; ++px)
            sheet.Put(ox + px, oy + py, palette[tile.pixels[py * tile.width + px]]);
      }
    }
}

void WriteWorldView(const std::filesystem::path& gameDir, const std::filesystem::path& png,
                    const SectorBlock& block, const ViewOptions& options) {
  // This comes before the sheet is sized, since the row and column arithmetic below counts on a
  // first sector within the world.
  if (block.first < 1 || block.first > kWorldColumns * kWorldRows || block.columns < 1 ||
      block.rows < 1)
    throw std::runtime_error("no such block of sectors");
  PictureFolder folder(gameDir);
  std::optional<FileBytes> paletteBytes = folder.Read("Game.Pal");
  if (!paletteBytes) throw std::runtime_error("no Game.Pal in " + gameDir.string());
  const Palette8 palette = DecodePalette(*paletteBytes, 0);
  // Clipped to the world's edge: from sector 13 only min(5, 14 - 12) = 2 of 5 columns remain.
  const int columns = std::min(block.columns, kWorldColumns - (block.first - 1) % kWorldColumns);
  const int rows = std::min(block.rows, kWorldRows - (block.first - 1) / kWorldColumns);
  // The 31st row and column of the last tiles show past the block's edge, as on screen.
  Sheet sheet(columns * kSectorWidth + 1, rows * kSectorHeight + 1, Rgb8{0, 0, 0});
  DrawSectors(sheet, folder, palette, SectorBlock{block.first, columns, rows}, 0, 0);
  if (options.marked)
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column) {
        const std::string number = std::to_string(block.first + row * kWorldColumns + column);
        const int lx = column * kSectorWidth + 2, ly = row * kSectorHeight + 2;
        // The number is stamped in black at all nine offsets, then in white on top, so it stays
        // readable on any ground.
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) sheet.Label(lx + dx, ly + dy, number, Rgb8{0, 0, 0});
        sheet.Label(lx, ly, number, Rgb8{255, 255, 255});
      }
  if (options.scale == 1) {
    sheet.WritePng(png);
    return;
  }
  // Each source pixel becomes a square of scale by scale: at scale 3, x = 0 to 2 all read column
  // 0.
  Sheet large(sheet.Width() * options.scale, sheet.Height() * options.scale);
  for (int y = 0; y < large.Height(); ++y)
    for (int x = 0; x < large.Width(); ++x)
      large.Put(x, y, sheet.At(x / options.scale, y / options.scale));
  large.WritePng(png);
}

}  // namespace content::art
