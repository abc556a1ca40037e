/*
 * Runs the game's screen and keyboard on an SDL window. The constructor opens the window and fixes
 * the time origin from which both the clock and the frame grid are computed. The waiting calls go
 * through Pump, which handles events, presents a changed screen and sleeps until a deadline;
 * PollKeys has its own loop, which a key also ends. Events put keys into the state's buffer, while
 * a close request is just remembered until PollKeys throws RunEnded.
 */
#include "platform/sdl/sdl_backend.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/runtime_error.h"
#include "platform/screen_image.h"

namespace platform {

namespace {
constexpr double kFrameSeconds = 1.0 / 70.0;
}  // namespace

// Keypad arrows count as arrows while Num Lock is off; with it on they fall through to false, and
// the digit comes as text input instead.
bool MapSdlKey(const SDL_Keysym& key, Key& out) {
  const bool alt = key.mod & KMOD_ALT;
  const bool numLock = key.mod & KMOD_NUM;
  switch (key.sym) {
    case SDLK_UP:
      out = Key::Extended(scan::kUp);
      return true;
    case SDLK_DOWN:
      out = Key::Extended(scan::kDown);
      return true;
    case SDLK_LEFT:
      out = Key::Extended(scan::kLeft);
      return true;
    case SDLK_RIGHT:
      out = Key::Extended(scan::kRight);
      return true;
    case SDLK_KP_8:
      if (!numLock) return out = Key::Extended(scan::kUp), true;
      break;
    case SDLK_KP_2:
      if (!numLock) return out = Key::Extended(scan::kDown), true;
      break;
    case SDLK_KP_4:
      if (!numLock) return out = Key::Extended(scan::kLeft), true;
      break;
    case SDLK_KP_6:
      if (!numLock) return out = Key::Extended(scan::kRight), true;
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      out = Key::Char(13);
      return true;
    case SDLK_ESCAPE:
      out = Key::Char(27);
      return true;
    case SDLK_BACKSPACE:
      out = Key::Char(8);
      return true;
    case SDLK_TAB:
      out = Key::Char(9);
      return true;
    default:
      break;
  }
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) {
    int n = key.sym - SDLK_F1;
    // Counts up from the first function key's code, so F3 (n = 2) gives kF1 + 2, or kAltF1 + 2
    // with Alt held.
    out = Key::Extended(static_cast<uint8_t>((alt ? scan::kAltF1 : scan::kF1) + n));
    return true;
  }
  return false;  // printable characters arrive as text input
}

SdlBackend::SdlBackend() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
  SDL_Rect usable{};  // stays empty if the display cannot tell: the smallest window then
  SDL_GetDisplayUsableBounds(0, &usable);
  const SDL_Point size = FirstWindowSize(usable);
  window_ =
      SDL_CreateWindow("Zorv Dravimor", SDL_WINDOWPOS_CENTERED_DISPLAY(0),
                       SDL_WINDOWPOS_CENTERED_DISPLAY(0), size.x, size.y, SDL_WINDOW_RESIZABLE);
  // The whole-number scale is drawn into a texture.
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
  if (renderer_) {
    scaler_ = std::make_unique<SharpScaler>(renderer_);
    graphics_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                                  kScreenWidth, kScreenHeight);
    text_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                              TextScreen::kColumns * 8, TextScreen::kRows * 8);
  }
  // The textures stay null when the window or the renderer failed, so this one test covers every
  // earlier step.
  if (!graphics_ || !text_) {
    // The message is copied before Release, whose own SDL calls could replace it. Release is
    // called by hand because the destructor does not run when a constructor throws.
    std::string error = SDL_GetError();
    Release();
    throw std::runtime_error("cannot open the game window: " + error);
  }
  SDL_StartTextInput();
  start_ = Clock::now();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // At 01:02:03 local time this is 3600 + 120 + 3 = 3723 seconds.
  midnightOffset_ = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
}

SdlBackend::~SdlBackend() {
  Release();
}

// Takes things down in reverse order of creation: textures and the scaler, which owns one, go
// before the renderer, and the renderer before the window. The flag makes a second call do
// nothing.
void SdlBackend::Release() {
  if (released_) return;
  released_ = true;
  if (text_) SDL_DestroyTexture(text_);
  if (graphics_) SDL_DestroyTexture(graphics_);
  scaler_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  text_ = graphics_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  SDL_Quit();
}

// Counts on from the time of day at the start with the steady clock, so a change of the system
// clock does not move it. It wraps at midnight: an offset of 86390 and 20 seconds of play give 10.
double SdlBackend::Now() {
  double seconds = midnightOffset_ + std::chrono::duration<double>(Clock::now() - start_).count();
  return std::fmod(seconds, 86400.0);
}

// Frames lie on a fixed grid counted from start_, so a late frame does not shift the following
// ones. With 0.020 s elapsed, 1.4 frames have passed and the result is start_ plus 2/70 s, about
// 0.0286.
SdlBackend::Clock::time_point SdlBackend::NextFrame() const {
  double elapsed = std::chrono::duration<double>(Clock::now() - start_).count();
  double next = (std::floor(elapsed / kFrameSeconds) + 1) * kFrameSeconds;
  return start_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(next));
}

bool SdlBackend::InRetrace() {
  double elapsed = std::chrono::duration<double>(Clock::now() - start_).count();
  // The retrace takes the last twentieth of each frame.
  return std::fmod(elapsed, kFrameSeconds) > kFrameSeconds * 0.95;
}

// Draws when the mode or the version differs from what was last shown. ~0 as the shown version
// stands for nothing valid on the window and forces a new picture.
void SdlBackend::Present(MachineState& state) {
  const bool graphics = state.mode == ScreenMode::Graphics;
  const uint64_t version = graphics ? state.display.Version() : state.text.Version();
  if (state.mode == shownMode_ && version == (graphics ? shownDisplay_ : shownText_)) return;
  // A new version with the same pixels and palette is noted without drawing. The ~0 test keeps
  // this shortcut from swallowing the redraw an exposed or resized window needs.
  if (graphics && state.mode == shownMode_ && shownDisplay_ != ~0ull &&
      state.display.Pixels() == shownPixels_ && state.display.Palette() == shownPalette_) {
    shownDisplay_ = version;
    return;
  }
  RgbImage image = RenderScreen(state);
  SDL_Texture* texture = graphics ? graphics_ : text_;
  SDL_UpdateTexture(texture, nullptr, image.rgb.data(), image.width * 3);
  scaler_->Draw(texture, image.width, image.height);
  SDL_RenderPresent(renderer_);
  shownMode_ = state.mode;
  (graphics ? shownDisplay_ : shownText_) = version;
  if (graphics) shownPixels_ = state.display.Pixels(), shownPalette_ = state.display.Palette();
}

void SdlBackend::Handle(const SDL_Event& event, MachineState& state) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      // A new size needs a new scale, not only a new copy.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        shownDisplay_ = shownText_ = ~0ull;
      break;
    case SDL_KEYDOWN: {
      // The window's repeats of a held key are not keys typed: they wait only in an empty buffer
      // and leave it when the key is up, so that a held arrow walks only while it is held.
      const uint32_t held = event.key.keysym.scancode;
      // Set before the mapping below, since printable keys leave the case there and their text
      // event still has to know whether it is a repeat.
      textRepeatOf_ = event.key.repeat ? std::optional<uint32_t>(held) : std::nullopt;
      Key key;
      if (!MapSdlKey(event.key.keysym, key)) break;
      if (event.key.repeat)
        state.keys.PushRepeat(key, held);
      else
        state.keys.Push(key);
      break;
    }
    case SDL_KEYUP:
      state.keys.DropRepeats(event.key.keysym.scancode);
      break;
    case SDL_TEXTINPUT:
      for (const char* c = event.text.text; *c; ++c) {
        auto code = static_cast<unsigned char>(*c);
        // The text is UTF-8, so the bytes of characters beyond ASCII are 128 or more and are
        // dropped here with the control codes.
        if (code < 32 || code >= 127) continue;
        if (textRepeatOf_)
          state.keys.PushRepeat(Key::Char(code), *textRepeatOf_);
        else
          state.keys.Push(Key::Char(code));
      }
      // The mark serves one text event; later text without a key down of its own counts as typed.
      textRepeatOf_.reset();
      break;
    default:
      break;
  }
}

// Handles events and presents at least once, even when the deadline has already passed. A close
// request does not shorten the wait.
void SdlBackend::Pump(MachineState& state, Clock::time_point until) {
  SDL_Event event;
  for (;;) {
    while (SDL_PollEvent(&event)) Handle(event, state);
    Present(state);
    auto now = Clock::now();
    if (now >= until) return;
    int ms = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count());
    // Less than a millisecond is left, which the whole-millisecond event wait would round to 0 and
    // so spin. Sleep the rest exactly, then go round once more for late events and a last look at
    // the screen.
    if (ms <= 0) {
      std::this_thread::sleep_until(until);
      continue;
    }
    if (SDL_WaitEventTimeout(&event, ms)) Handle(event, state);
  }
}

void SdlBackend::WaitForFrame(MachineState& state) {
  Pump(state, NextFrame());
}

void SdlBackend::Wait(double seconds, MachineState& state) {
  auto until = Clock::now() +
               std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  Pump(state, until);
}

void SdlBackend::ShowFrame(MachineState& state) {
  Pump(state, NextFrame());
}

// With idle set, shows the screen and waits until a key is in the buffer, the window is closed or
// the next frame begins; otherwise it just drains the events without presenting. Either way a
// closed window ends the run here by exception.
void SdlBackend::PollKeys(MachineState& state, bool idle) {
  // A game that polls in a loop sleeps here until the next frame or key: it never burns a core.
  if (idle && !closed_) {
    auto until = NextFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, state);
    Present(state);
    while (state.keys.Empty() && !closed_ && Clock::now() < until) {
      // Rounded up: one wake-up a frame, a fraction of a millisecond late, costs less than a
      // second one for the rest of the frame.
      int ms = static_cast<int>(
          std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count());
      if (SDL_WaitEventTimeout(&event, std::max(ms, 1))) Handle(event, state);
    }
  } else {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, state);
  }
  // Closing the window ends the game, as quitting would.
  if (closed_) throw RunEnded{0};
}

}  // namespace platform
