// The world as the walker sees it: sectors drawn from their maps through the world's tile list,
// 30 pixels a cell, so that a whole region (or the whole world) can be looked at at once.
#pragma once

#include <filesystem>

#include "content/art/png_sheet.h"

namespace content::art {

// A block of sectors: the top-left sector (1..238) and how many sectors across and down.
struct SectorBlock {
  int first = 1;
  int columns = 14;
  int rows = 17;
};

// Draws the block with its top-left corner at (x, y). A sector outside the world, a map that is
// missing or a code without a picture leaves its cells as they were.
void DrawSectors(Sheet& sheet, const PictureFolder& folder, const Palette8& palette,
                 const SectorBlock& block, int x, int y);

struct ViewOptions {
  bool marked = false;  // each sector's number in its top-left corner
  int scale = 1;        // each pixel drawn as a square of this side, to look at closely
};

// The block as a PNG of its own.
void WriteWorldView(const std::filesystem::path& gameDir, const std::filesystem::path& png,
                    const SectorBlock& block, const ViewOptions& options);

}  // namespace content::art
