/*
 * Lays out a game folder's pictures on one tall sheet and writes it as a PNG. WriteContactSheet
 * loads the palettes, sorts the files into screens, tiles and figures, and works out the sheet's
 * height from those lists. It then draws section after section, with y as the running top edge.
 * The height sums and the steps of y describe the same layout, so a change to one needs the same
 * change to the other.
 */
#include "content/art/contact_sheet.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/art/png_sheet.h"
#include "content/art/world_view.h"

namespace content::art {

namespace {

namespace fs = std::filesystem;
using Bytes = FileBytes;

// The full width holds 1640 / 82 = 20 cells in a row, or five screens side by side; the section
// width holds 12 cells.
constexpr int kFullWidth = 1640;
constexpr int kSectionWidth = 990;
constexpr int kCell = 82;  // a 2x picture (62) with room for its name
constexpr int kCellHigh = 76;

}  // namespace

int WriteContactSheet(const fs::path& gameDir, const fs::path& png, const std::string& section) {
  // An empty section name selects everything. A name that matches no part leaves every list empty,
  // and the result is 0.
  auto wanted = [&](const char* part) { return section.empty() || section == part; };
  PictureFolder folder(gameDir);
  std::optional<Bytes> gameBytes = folder.Read("Game.Pal");
  if (!gameBytes) throw std::runtime_error("no Game.Pal in " + gameDir.string());
  Palette8 game = DecodePalette(*gameBytes, 0);
  std::optional<Bytes> treasureBytes = folder.Read("Treasure.Pal");
  // Without a Treasure.Pal the game palette stands in, so only a missing Game.Pal stops the work.
  Palette8 treasure = treasureBytes ? DecodePalette(*treasureBytes, 0) : game;

  // Sort the files into screens, figures (a picture with a mask) and tiles.
  std::vector<std::string> screens, figures, tiles;
  std::set<std::string> masks;
  for (const auto& [lower, path] : folder.byLowerName) {
    std::string ext =
        lower.substr(lower.find('.') == std::string::npos ? lower.size() : lower.find('.'));
    if (ext == ".msk") masks.insert(lower.substr(0, lower.size() - 4));
  }
  // insert(...).second is true only the first time a name is seen, so a tile named in both lists
  // appears once. Listed tiles come first, in list order, and the other files follow.
  std::set<std::string> placed;
  std::vector<std::string> ordered;
  for (const std::string& list : {std::string("TypeO.Grd"), std::string("TypeD.Grd")})
    for (const std::string& name : TileListNames(folder, list))
      if (placed.insert(LowerName(name)).second) ordered.push_back(LowerName(name));
  for (const auto& [lower, path] : folder.byLowerName)
    if (placed.insert(lower).second) ordered.push_back(lower);
  for (const std::string& lower : ordered) {
    // A tile list may name a picture that the folder lacks; at() below would throw for it.
    if (!folder.byLowerName.count(lower)) continue;
    size_t size = fs::file_size(folder.byLowerName.at(lower));
    size_t dot = lower.find('.');
    std::string ext = dot == std::string::npos ? "" : lower.substr(dot);
    // 64007 is 7 leading bytes plus 320 * 200 pixels; the larger size carries its own palette
    // behind them. Size is tested before the extension, so a .spr of either size counts as a
    // screen.
    if (size == 64007 || size == 64775)
      screens.push_back(lower);
    else if (ext == ".spr")
      (masks.count(lower.substr(0, dot)) ? figures : tiles).push_back(lower);
  }

  const int kSheetWidth =
      section.empty() || section == "screens" || section == "world" ? kFullWidth : kSectionWidth;
  // Unwanted lists are emptied before the heights are computed, so they take up no picture rows.
  if (!wanted("screens")) screens.clear();
  if (!wanted("tiles")) tiles.clear();
  if (!wanted("figures")) figures.clear();
  int perRow = kSheetWidth / kCell;
  int screensHigh = 230 * static_cast<int>((screens.size() + 4) / 5);
  int worldHigh = wanted("world") ? 3 * 180 + 30 : 0;
  // Rounds up to whole rows: 21 tiles at 20 a row make 2 rows, 152 + 30 = 182 pixels. The 30 is
  // the heading's 14 and the gap of 16 that grid adds to y.
  int tilesHigh = kCellHigh * static_cast<int>((tiles.size() + perRow - 1) / perRow) + 30;
  int figuresHigh = kCellHigh * static_cast<int>((figures.size() + perRow - 1) / perRow) + 30;
  int paletteHigh = wanted("palette") ? 16 * 14 + 30 : 0;
  Sheet sheet(kSheetWidth, 20 + screensHigh + worldHigh + tilesHigh + figuresHigh + paletteHigh);
  const Rgb8 white{230, 230, 230}, heading{250, 210, 90};
  int y = 6;
  int drawn = 0;

  if (!screens.empty()) {
    sheet.Label(6, y, "SCREENS", heading);
    y += 14;
  }
  for (size_t i = 0; i < screens.size(); ++i) {
    Bytes file = *folder.Read(screens[i]);
    // A screen's own palette comes first, then the treasure palette for that one picture, then the
    // game's. The names are lower case here, so the plain comparison works.
    const Palette8& pal = file.size() == 64775           ? DecodePalette(file, 64007)
                          : screens[i] == "treasure.pic" ? treasure
                                                         : game;
    int ox = 6 + static_cast<int>(i % 5) * 326, oy = y + static_cast<int>(i / 5) * 230;
    for (int py = 0; py < 200; ++py)
      for (int px = 0; px < 320; ++px) sheet.Put(ox + px, oy + py, pal[file[7 + py * 320 + px]]);
    sheet.Label(ox, oy + 204, folder.Spelling(screens[i]), white);
    ++drawn;
  }
  y += screensHigh;

  // The start of a new game and its neighbours, drawn through the world's tile list.
  if (wanted("world")) {
    sheet.Label(6, y, "WORLD ROUND THE START (SECTORS 6-8, 20-22, 34-36)", heading);
    y += 14;
    DrawSectors(sheet, folder, game, SectorBlock{6, 3, 3}, 6, y);
  }
  y += worldHigh;

  // Captures by reference, so each call moves y on and adds to drawn. An empty list returns early
  // without moving y.
  auto grid = [&](const std::vector<std::string>& names, bool masked, const char* title) {
    if (names.empty()) return;
    sheet.Label(6, y, title, heading);
    y += 14;
    for (size_t i = 0; i < names.size(); ++i) {
      std::optional<Block> picture = DecodeBlock(*folder.Read(names[i]));
      int ox = 6 + static_cast<int>(i % perRow) * kCell,
          oy = y + static_cast<int>(i / perRow) * kCellHigh;
      std::string spelling = folder.Spelling(names[i]);
      // A picture that cannot be decoded keeps its cell and gets a red label, but is not counted
      // in drawn.
      if (!picture) {
        sheet.Label(ox, oy, "BAD " + spelling, Rgb8{255, 80, 80});
        continue;
      }
      std::optional<Block> mask;
      if (masked) {
        std::string stem = names[i].substr(0, names[i].find('.'));
        // Only names with a matching .msk were put into figures, which is what allows the
        // dereference. If the mask does not decode, the picture is drawn with no clear pixels.
        mask = DecodeBlock(*folder.Read(stem + ".msk"));
      }
      for (int py = 0; py < picture->height; ++py)
        for (int px = 0; px < picture->width; ++px) {
          int k = py * picture->width + px;
          // The bounds check covers a mask smaller than its picture; pixels past its end count as
          // opaque. Clear ones show a checkerboard, so they cannot be mistaken for a painted
          // colour.
          bool clear = mask && k < static_cast<int>(mask->pixels.size()) && mask->pixels[k] == 255;
          Rgb8 checker = ((px / 4 + py / 4) % 2) ? Rgb8{96, 104, 96} : Rgb8{120, 128, 120};
          Rgb8 c = clear ? checker : game[picture->pixels[k]];
          // Doubles the pixel into a 2 by 2 block: s = 0 to 3 gives the offsets (0,0), (1,0),
          // (0,1), (1,1).
          for (int s = 0; s < 4; ++s) sheet.Put(ox + px * 2 + s % 2, oy + py * 2 + s / 2, c);
        }
      sheet.Label(ox, oy + picture->height * 2 + 2, spelling, white);
      ++drawn;
    }
    y += kCellHigh * static_cast<int>((names.size() + perRow - 1) / perRow) + 16;
  };
  grid(tiles, false, "TILES (DRAWN WITH COPY)");
  grid(figures, true, "FIGURES WITH MASKS");

  if (wanted("palette")) sheet.Label(6, y, "GAME.PAL", heading);
  y += 14;
  // Sixteen swatches to a row: index 37 falls in column 5 of row 2, at ox = 206 and oy = y + 28.
  for (int i = 0; i < (wanted("palette") ? 256 : 0); ++i) {
    int ox = 6 + (i % 16) * 40, oy = y + (i / 16) * 14;
    for (int py = 0; py < 12; ++py)
      for (int px = 0; px < 16; ++px) sheet.Put(ox + px, oy + py, game[i]);
    sheet.Label(ox + 18, oy + 3, std::to_string(i), white);
  }
  sheet.WritePng(png);
  return drawn;
}

}  // namespace content::art
