// The byte forms of the game's picture and palette files: the memory-image header (FDh, segment,
// offset, length), sprite blocks with their masks, whole screens and screens that carry their own
// palette.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "content/art/canvas.h"
#include "content/art/palette.h"

namespace content::art {

using Bytes = std::vector<uint8_t>;

inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 200;

// A sprite block: width in bits, height, then the rows; clear pixels are colour 0.
Bytes SpriteBlockFile(const Canvas& picture);
// The mask of a figure: 255 where it is clear, 0 where it is painted.
Bytes MaskFile(const Canvas& picture);
// A 320 x 200 canvas loaded straight onto the frame buffer (segment A000h, offset 0).
Bytes ScreenPictureFile(const Canvas& screen);
// A screen followed by its 768 palette bytes.
Bytes PalettePictureFile(const Canvas& screen, const PaletteData& palette);
Bytes PaletteFile(const PaletteData& palette);

void WriteBytes(const std::filesystem::path& file, const Bytes& bytes);

}  // namespace content::art
