// What a window of the game shows, read back as a person would see it: from the X server when the
// window is on one, from the software renderer's surface on SDL's dummy driver.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace testing_support {

struct Capture {
  int width = 0, height = 0;
  std::vector<std::array<uint8_t, 3>> rgb;  // row by row
  const std::array<uint8_t, 3>& At(int x, int y) const {
    return rgb[static_cast<size_t>(y) * width + x];
  }
};

// The one window the backend opened.
SDL_Window* GameWindow();
// Nothing when the picture cannot be read back (another renderer without an X server).
std::optional<Capture> CaptureWindow(SDL_Window* window);

}  // namespace testing_support
