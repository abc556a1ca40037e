// The game's small screen in a window of any size: at the 4:3 shape of the monitors it was drawn
// for, with every pixel row and column of the same weight. Nearest neighbour alone would make some
// rows a screen pixel taller than others (200 rows in 720 are 3.6 each); a smooth filter alone
// would blur every edge. So the picture is first scaled by whole numbers with nearest neighbour to
// about the window's size, then smoothly the rest of the way, which softens each edge by at most a
// pixel.
#pragma once

#include <SDL.h>

namespace platform {

// The first size of the window on a display with this usable area: the largest whole-number
// multiple of 320 x 240 that fits, and never less than one.
SDL_Point FirstWindowSize(const SDL_Rect& usable);

// Where the picture goes in an output of this size: the largest 4:3 rectangle, centred, with black
// bars beside or above and below it.
SDL_Rect PictureRect(int outputWidth, int outputHeight);

class SharpScaler {
 public:
  explicit SharpScaler(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SharpScaler();
  SharpScaler(const SharpScaler&) = delete;
  SharpScaler& operator=(const SharpScaler&) = delete;

  // Fills the renderer's output with the picture (a texture of width x height) in its place and
  // black around it; the caller presents.
  void Draw(SDL_Texture* picture, int width, int height);

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* prescaled_ = nullptr;  // the picture after the whole-number scale
  int prescaledWidth_ = 0, prescaledHeight_ = 0;
};

}  // namespace platform
