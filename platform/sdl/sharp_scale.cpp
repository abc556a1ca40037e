#include "platform/sdl/sharp_scale.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

constexpr int kUnitWidth = 320, kUnitHeight = 240;  // the 4:3 picture at scale 1

// The whole-number scale that brings a side nearest its place. Rounded rather than truncated: the
// smooth step then changes the size by a factor nearer 1 either way, which keeps the weights of
// the rows closest to even and leaves the most pixels unblended.
int WholeScale(int side, int place) {
  return std::max(1, (place + side / 2) / side);
}

}  // namespace

SDL_Point FirstWindowSize(const SDL_Rect& usable) {
  const int scale = std::max(1, std::min(usable.w / kUnitWidth, usable.h / kUnitHeight));
  return {kUnitWidth * scale, kUnitHeight * scale};
}

SDL_Rect PictureRect(int outputWidth, int outputHeight) {
  const int width = std::min(outputWidth, outputHeight * 4 / 3);
  const int height = std::min(outputHeight, outputWidth * 3 / 4);
  return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

SharpScaler::~SharpScaler() {
  if (prescaled_) SDL_DestroyTexture(prescaled_);
}

void SharpScaler::Draw(SDL_Texture* picture, int width, int height) {
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  const SDL_Rect place = PictureRect(outputWidth, outputHeight);
  const int prescaledWidth = width * WholeScale(width, place.w);
  const int prescaledHeight = height * WholeScale(height, place.h);
  if (!prescaled_ || prescaledWidth != prescaledWidth_ || prescaledHeight != prescaledHeight_) {
    if (prescaled_) SDL_DestroyTexture(prescaled_);
    prescaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                   prescaledWidth, prescaledHeight);
    if (!prescaled_)
      throw std::runtime_error(std::string("cannot scale the screen: ") + SDL_GetError());
    SDL_SetTextureScaleMode(prescaled_, SDL_ScaleModeLinear);
    prescaledWidth_ = prescaledWidth;
    prescaledHeight_ = prescaledHeight;
  }
  SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
  SDL_SetRenderTarget(renderer_, prescaled_);
  SDL_RenderCopy(renderer_, picture, nullptr, nullptr);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, prescaled_, nullptr, &place);
}

}  // namespace platform
