/*
 * Finds the game's window and reads its pixels back as 8-bit RGB triples. CaptureWindow picks the
 * source: the X server for an X11 window, otherwise the window's surface, which is read only under
 * the software renderer. Either path gives nullopt when a step it checks fails, so callers must
 * test the result.
 */
#include "tests/platform/window_capture.h"

#include <SDL_syswm.h>

#include <cstring>

#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xutil.h>
#endif

namespace testing_support {

namespace {

#ifdef SDL_VIDEO_DRIVER_X11
// The window's pixels as the X server holds them, after every request sent so far is done.
std::optional<Capture> FromXServer(Display* display, Window window) {
  XSync(display, False);
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes)) return std::nullopt;
  XImage* image =
      XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return std::nullopt;
  Capture capture{attributes.width, attributes.height, {}};
  capture.rgb.reserve(static_cast<size_t>(capture.width) * capture.height);
  // Each channel scaled from its mask's bits to eight.
  auto channel = [](unsigned long pixel, unsigned long mask) {
    // The shift counts the zero bits below the mask. Mask 0xF800 shifts by 11 and becomes 31, so a
    // field of 16 gives 16 * 255 / 31 = 131. A zero mask skips both the loop, which would not end,
    // and the division.
    int shift = 0;
    while (mask && !(mask & 1)) mask >>= 1, ++shift;
    return static_cast<uint8_t>(mask ? ((pixel >> shift) & mask) * 255 / mask : 0);
  };
  for (int y = 0; y < capture.height; ++y) {
    for (int x = 0; x < capture.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      capture.rgb.push_back({channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                             channel(pixel, image->blue_mask)});
    }
  }
  // The caller owns the image XGetImage returns; its pixels are copied by now.
  XDestroyImage(image);
  return capture;
}
#endif

// The software renderer draws straight into the window's surface.
std::optional<Capture> FromSurface(SDL_Window* window) {
  SDL_RendererInfo info{};
  SDL_Renderer* renderer = SDL_GetRenderer(window);
  // strcmp is nonzero on a difference, so any other renderer is refused before its window's
  // surface is asked for.
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "software"))
    return std::nullopt;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface || SDL_LockSurface(surface) != 0) return std::nullopt;
  Capture capture{surface->w, surface->h, {}};
  capture.rgb.reserve(static_cast<size_t>(capture.width) * capture.height);
  const int bytes = surface->format->BytesPerPixel;
  for (int y = 0; y < capture.height; ++y) {
    for (int x = 0; x < capture.width; ++x) {
      Uint32 pixel = 0;
      // Rows lie pitch bytes apart, which can be more than width * bytes because of padding.
      std::memcpy(&pixel, static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * bytes,
                  bytes);
      std::array<uint8_t, 3> rgb{};
      SDL_GetRGB(pixel, surface->format, &rgb[0], &rgb[1], &rgb[2]);
      capture.rgb.push_back(rgb);
    }
  }
  SDL_UnlockSurface(surface);
  return capture;
}

}  // namespace

SDL_Window* GameWindow() {
  // SDL numbers windows upward from 1, so this finds the lowest id still alive and passes over
  // windows already destroyed.
  for (Uint32 id = 1; id < 1000; ++id)
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  return nullptr;
}

std::optional<Capture> CaptureWindow(SDL_Window* window) {
#ifdef SDL_VIDEO_DRIVER_X11
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo needs the version filled in beforehand. On the dummy driver the X11 test
  // fails and the surface is read instead.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
    return FromXServer(info.info.x11.display, info.info.x11.window);
#endif
  return FromSurface(window);
}

}  // namespace testing_support
