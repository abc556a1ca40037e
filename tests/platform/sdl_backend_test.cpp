#include "platform/sdl/sdl_backend.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstring>
#include <optional>

#include "platform/runtime_error.h"

namespace {

using platform::Key;
using platform::MapSdlKey;
using platform::SdlBackend;

SDL_Keysym Keysym(SDL_Keycode sym, uint16_t mod = KMOD_NONE) {
  SDL_Keysym key{};
  key.sym = sym;
  key.scancode = SDL_GetScancodeFromKey(sym);
  key.mod = mod;
  return key;
}

TEST(MapSdlKey, GivesThePcCodesOfTheKeysTheGameReads) {
  struct Case {
    SDL_Keycode sym;
    uint16_t mod;
    std::string text;
  };
  auto ext = [](int scan) { return std::string{'\0', static_cast<char>(scan)}; };
  const Case cases[] = {
      {SDLK_UP, KMOD_NONE, ext(72)},     {SDLK_DOWN, KMOD_NONE, ext(80)},
      {SDLK_LEFT, KMOD_NONE, ext(75)},   {SDLK_RIGHT, KMOD_NUM, ext(77)},
      {SDLK_KP_8, KMOD_NONE, ext(72)},   {SDLK_KP_2, KMOD_NONE, ext(80)},
      {SDLK_KP_4, KMOD_NONE, ext(75)},   {SDLK_KP_6, KMOD_NONE, ext(77)},
      {SDLK_F1, KMOD_NONE, ext(59)},     {SDLK_F10, KMOD_NONE, ext(68)},
      {SDLK_F1, KMOD_LALT, ext(104)},    {SDLK_F4, KMOD_RALT, ext(107)},
      {SDLK_F10, KMOD_LALT, ext(113)},   {SDLK_RETURN, KMOD_NONE, "\r"},
      {SDLK_KP_ENTER, KMOD_NONE, "\r"},  {SDLK_ESCAPE, KMOD_NONE, "\x1b"},
      {SDLK_BACKSPACE, KMOD_NONE, "\b"},
  };
  for (const Case& c : cases) {
    Key key;
    ASSERT_TRUE(MapSdlKey(Keysym(c.sym, c.mod), key)) << SDL_GetKeyName(c.sym);
    EXPECT_EQ(key.Text(), c.text) << SDL_GetKeyName(c.sym) << " " << c.mod;
  }
}

TEST(MapSdlKey, LeavesCharactersToTextInputAndIgnoresKeysThePcBufferWouldNotGet) {
  // With NumLock on, the keypad types digits, which come as text input.
  for (auto [sym, mod] : {std::pair<SDL_Keycode, uint16_t>{SDLK_KP_8, KMOD_NUM},
                          {SDLK_a, KMOD_NONE},
                          {SDLK_SPACE, KMOD_NONE},
                          {SDLK_LSHIFT, KMOD_NONE},
                          {SDLK_F11, KMOD_NONE},
                          {SDLK_F12, KMOD_LALT}}) {
    Key key;
    EXPECT_FALSE(MapSdlKey(Keysym(sym, mod), key)) << SDL_GetKeyName(sym);
  }
}

// A real window, on SDL's dummy video driver unless the run names another (an X server, say).
class SdlWindow : public testing::Test {
 protected:
  static void SetUpTestSuite() { ::setenv("SDL_VIDEODRIVER", "dummy", 0); }
  void SetUp() override { backend_ = std::make_unique<SdlBackend>(); }

  static SDL_Window* GameWindow() {
    for (Uint32 id = 1; id < 1000; ++id)
      if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    return nullptr;
  }
  static void Push(const SDL_Event& event) {
    ASSERT_EQ(SDL_PushEvent(const_cast<SDL_Event*>(&event)), 1);
  }
  static SDL_Event KeyDown(SDL_Keycode sym, uint16_t mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym = Keysym(sym, mod);
    return event;
  }
  static SDL_Event TextInput(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    return event;
  }
  std::string AllKeys() {
    std::string keys;
    while (!state_.keys.Empty()) keys += state_.keys.Pop();
    return keys;
  }

  platform::MachineState state_;
  std::unique_ptr<SdlBackend> backend_;
};

// The colour shown in the middle of the window, where the software renderer draws into the
// window's surface; nothing for other renderers.
std::optional<std::array<Uint8, 3>> ShownColour(SDL_Window* window) {
  SDL_RendererInfo info{};
  SDL_Renderer* renderer = SDL_GetRenderer(window);
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "software"))
    return std::nullopt;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface || SDL_LockSurface(surface) != 0) return std::nullopt;
  Uint32 pixel = 0;
  std::memcpy(&pixel,
              static_cast<uint8_t*>(surface->pixels) + (surface->h / 2) * surface->pitch +
                  (surface->w / 2) * surface->format->BytesPerPixel,
              surface->format->BytesPerPixel);
  SDL_UnlockSurface(surface);
  std::array<Uint8, 3> rgb{};
  SDL_GetRGB(pixel, surface->format, &rgb[0], &rgb[1], &rgb[2]);
  return rgb;
}

TEST_F(SdlWindow, OpensA4To3WindowAndPresentsTheScreenThroughThePalette) {
  SDL_Window* window = GameWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(window), "Zorv Dravimor");
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_EQ(w * 3, h * 4);

  state_.display.SetPaletteEntry(9, 63, 0, 21);
  state_.display.Clear(9);
  backend_->ShowFrame(state_);
  backend_->WaitForFrame(state_);
  backend_->Wait(0.005, state_);
  EXPECT_GT(backend_->Now(), 0);
  EXPECT_LT(backend_->Now(), 86400);
  if (!ShownColour(window)) GTEST_SKIP() << "the renderer's picture cannot be read back";
  EXPECT_EQ(ShownColour(window), (std::array<Uint8, 3>{255, 0, 85}));  // 21 of 63 is 85

  // The same picture drawn again, then only the palette changed: the new colour is shown.
  state_.display.Clear(9);
  backend_->PollKeys(state_, true);
  EXPECT_EQ(ShownColour(window), (std::array<Uint8, 3>{255, 0, 85}));
  state_.display.SetPaletteEntry(9, 0, 63, 0);
  backend_->PollKeys(state_, true);
  EXPECT_EQ(ShownColour(window), (std::array<Uint8, 3>{0, 255, 0}));
  state_.display.Clear(1);
  backend_->Wait(0.001, state_);
  EXPECT_EQ(ShownColour(window), (std::array<Uint8, 3>{0, 0, 170}));
}

TEST_F(SdlWindow, KeysPressedReachTheKeyBufferAtTheNextPoll) {
  Push(KeyDown(SDLK_DOWN));
  Push(KeyDown(SDLK_LSHIFT));  // not a key of the PC buffer
  Push(KeyDown(SDLK_F2, KMOD_LALT));
  Push(TextInput("hP"));
  Push(KeyDown(SDLK_RETURN));
  backend_->PollKeys(state_, true);
  EXPECT_EQ(AllKeys(), std::string("\0P\0ihP\r", 7));
}

TEST_F(SdlWindow, KeysPressedDuringAWaitStayInTheBuffer) {
  Push(KeyDown(SDLK_ESCAPE));
  backend_->Wait(0.002, state_);
  EXPECT_EQ(AllKeys(), "\x1b");
}

TEST_F(SdlWindow, ClosingTheWindowEndsTheRunWithCode0AtTheNextPoll) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  backend_->WaitForFrame(state_);  // a close is honoured only where the game polls the keys
  try {
    backend_->PollKeys(state_, true);
    ADD_FAILURE() << "the run went on";
  } catch (const platform::RunEnded& ended) {
    EXPECT_EQ(ended.exitCode, 0);
  }
}

}  // namespace
