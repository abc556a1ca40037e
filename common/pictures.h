// Palettes, fades and picture files. Every picture is a MemoryImage file: byte FDh, 16-bit
// segment, 16-bit offset, 16-bit length n, then n bytes: a whole screen (64000 pixels) or a
// SpriteBlock loaded into a picture buffer.
#pragma once

#include <string_view>

#include "common/module.h"
#include "platform/display.h"

namespace common {

void LoadPalette(Module& m, std::string_view file);
void ReadPalette(Module& m, SavedPaletteTable& pal);
void Blackout(Module& m);
void FadeIn(Module& m, const SavedPaletteTable& pal);
void FadeOut(Module& m, const SavedPaletteTable& pal);
void LoadScreenPicture(Module& m, std::string_view file);

// Loads a picture file's content into the buffer (the header's segment and offset are ignored).
void LoadPicture(Module& m, std::string_view file, PictureBuffer& buffer);
// Draws the buffer's block with its top-left corner at (x, y).
void DrawPicture(Module& m, int x, int y, const PictureBuffer& buffer, platform::BlockOp op);
// Captures (x1, y1)-(x2, y2), both corners included, into the buffer.
void CapturePicture(Module& m, int x1, int y1, int x2, int y2, PictureBuffer& buffer);

}  // namespace common
