// The world's waters: open sea, and shores whose banks face the land on some of their sides and
// corners, of sand beside the warm grounds and of snow beside the snow.
#pragma once

#include <cstdint>

#include "content/art/canvas.h"
#include "content/art/palette.h"

namespace content::art {

enum class Bank { Sand, Snow };

// land: the sides and corners that are land, as the world's tile looks name them (the bits of
// content::tiles::LandSide). A bank runs along every land side and round every land corner at
// the same width everywhere, so that a shore runs on from one water tile into the next.
Canvas WaterTile(const ArtRamps& a, uint8_t land, Bank bank);

}  // namespace content::art
