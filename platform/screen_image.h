// The screen as a person sees it: RGB pixels, for the window and for PNG snapshots.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/backend.h"

namespace platform {

struct RgbImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // width x height x 3
};

// The graphics screen through its palette (320 x 200), or the text screen drawn with the 8 x 8
// font in its sixteen colours (640 x 200).
RgbImage RenderScreen(const MachineState& state);
// Six bits of the palette to eight, as the DAC's output does.
inline uint8_t EightBit(uint8_t sixBit) {
  return static_cast<uint8_t>((sixBit << 2) | (sixBit >> 4));
}

// Writes the image as a PNG file; returns false when it cannot be written.
bool WritePng(const std::filesystem::path& file, const RgbImage& image);

}  // namespace platform
