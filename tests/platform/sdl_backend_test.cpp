/*
 * Drives the SDL backend by pushing made-up events into SDL's queue and reading what arrives in
 * the machine state's key buffer, and by capturing the window to see what is shown. Events are
 * handled when the backend polls or waits, so a test first queues them and then makes such a call.
 * Key down events give the extended and control keys, text input gives the characters, and a key
 * up removes a waiting repeat of that key. The mapping of single keys and the choice of window
 * size are tested without opening a window.
 */
#include "platform/sdl/sdl_backend.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstring>
#include <optional>

#include "platform/runtime_error.h"
#include "tests/platform/window_capture.h"

namespace {

using platform::Key;
using platform::MapSdlKey;
using platform::SdlBackend;

// The scancode is looked up from the key code, so both describe the same physical key, as in an
// event from a real keyboard.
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
  // Without NumLock the keypad gives the arrows. NumLock does not change the real arrow keys, and
  // either Alt key moves F1 from 59 to 104.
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
    // A key that is not mapped has no text worth comparing, so the test stops here.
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
  // The last argument 0 keeps a driver that is already set. This runs before the first backend is
  // made, since SDL picks its driver when video starts.
  static void SetUpTestSuite() { ::setenv("SDL_VIDEODRIVER", "dummy", 0); }
  void SetUp() override { backend_ = std::make_unique<SdlBackend>(); }

  static void Push(const SDL_Event& event) {
    // SDL copies the event into its queue and returns 1 when it was added, so a temporary event
    // may be passed.
    ASSERT_EQ(SDL_PushEvent(const_cast<SDL_Event*>(&event)), 1);
  }
  static SDL_Event KeyDown(SDL_Keycode sym, uint16_t mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym = Keysym(sym, mod);
    return event;
  }
  // What the window sends again and again while a key is held.
  static SDL_Event Repeat(SDL_Keycode sym) {
    SDL_Event event = KeyDown(sym);
    event.key.repeat = 1;
    return event;
  }
  static SDL_Event KeyUp(SDL_Keycode sym) {
    SDL_Event event{};
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    event.key.keysym = Keysym(sym);
    return event;
  }
  static SDL_Event TextInput(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event starts zeroed and the last byte is never written, so a longer text is cut but
    // still ends with a zero.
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

// The colour shown in the middle of the window.
std::optional<std::array<Uint8, 3>> ShownColour(SDL_Window* window) {
  const auto capture = testing_support::CaptureWindow(window);
  if (!capture) return std::nullopt;
  // The middle is within the picture even if bars surround it.
  return capture->At(capture->width / 2, capture->height / 2);
}

TEST(FirstWindowSize, IsTheLargestWholeScaleOf320By240ThatFitsTheDisplay) {
  struct Case {
    SDL_Rect usable;
    SDL_Point size;
  };
  // The smaller of the two whole quotients decides. For 1366 x 728 that is 3 by height, giving 960
  // x 720; for 640 x 400 the width allows 2 but the height only 1. An empty area still gives scale
  // 1.
  for (const Case& c :
       {Case{{0, 0, 1024, 768}, {960, 720}}, Case{{0, 0, 1366, 728}, {960, 720}},
        Case{{0, 0, 1920, 1050}, {1280, 960}}, Case{{0, 0, 1280, 1024}, {1280, 960}},
        Case{{0, 0, 2560, 1440}, {1920, 1440}}, Case{{0, 0, 1600, 1200}, {1600, 1200}},
        Case{{0, 0, 640, 400}, {320, 240}}, Case{{0, 0, 0, 0}, {320, 240}}}) {
    const SDL_Point size = platform::FirstWindowSize(c.usable);
    EXPECT_EQ(size.x, c.size.x) << c.usable.w << " x " << c.usable.h;
    EXPECT_EQ(size.y, c.size.y) << c.usable.w << " x " << c.usable.h;
  }
}

TEST_F(SdlWindow, OpensAt4To3InTheLargestWholeScaleThatFitsAndPresentsThroughThePalette) {
  SDL_Window* window = testing_support::GameWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(window), "Zorv Dravimor");
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  SDL_Rect usable{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable), 0);
  EXPECT_EQ(w % 320, 0);
  EXPECT_EQ(w / 320 * 240, h);
  EXPECT_TRUE(w <= usable.w && h <= usable.h) << w << " x " << h;
  // One scale step more would be too wide or too high, so the size is the largest that fits.
  EXPECT_TRUE(w + 320 > usable.w || h + 240 > usable.h) << w << " x " << h;

  state_.display.SetPaletteEntry(9, 63, 0, 21);
  state_.display.Clear(9);
  backend_->ShowFrame(state_);
  backend_->WaitForFrame(state_);
  backend_->Wait(0.005, state_);
  EXPECT_GT(backend_->Now(), 0);
  EXPECT_LT(backend_->Now(), 86400);
  // The checks up to here need no picture; from here on the test is skipped if the window cannot
  // be captured.
  if (!ShownColour(window)) GTEST_SKIP() << "the renderer's picture cannot be read back";
  EXPECT_EQ(ShownColour(window), (std::array<Uint8, 3>{255, 0, 85}));  // 21 of 63 is 85

  // The same picture drawn again, then only the palette changed: the new colour is shown.
  state_.display.Clear(9);
  backend_->PollKeys(state_, true);
  EXPECT_EQ(ShownColour(window), (std::array<Uint8, 3>{255, 0, 85}));
  // No pixel changes here, so a backend that looked only for new drawing would go on showing the
  // old colour.
  state_.display.SetPaletteEntry(9, 0, 63, 0);
  backend_->PollKeys(state_, true);
  EXPECT_EQ(ShownColour(window), (std::array<Uint8, 3>{0, 255, 0}));
  state_.display.Clear(1);
  // Wait shows a changed picture as well, so a drawing made just before a pause is seen during it.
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
  // Keys and text keep the order of their events. Alt-F2 is 104 + 1 = 105, the letter i, and Shift
  // leaves nothing, which makes 7 bytes.
  EXPECT_EQ(AllKeys(), std::string("\0P\0ihP\r", 7));
}

TEST_F(SdlWindow, KeysPressedDuringAWaitStayInTheBuffer) {
  Push(KeyDown(SDLK_ESCAPE));
  // Wait handles events too, and leaves the key for a later poll instead of dropping it.
  backend_->Wait(0.002, state_);
  EXPECT_EQ(AllKeys(), "\x1b");
}

TEST_F(SdlWindow, AHeldArrowWalksWhileHeldAndStopsWithinOneStepOfItsRelease) {
  const std::string up("\0H", 2);
  Push(KeyDown(SDLK_UP));
  // A walker takes the key waiting and steps; the window repeats the key some three times during
  // each step's pause, and the key is let go during the sixth step.
  for (int step = 0; step < 6; ++step) {
    SCOPED_TRACE(step);
    backend_->PollKeys(state_, false);
    ASSERT_EQ(state_.keys.Pop(), up);
    // The first repeat enters the buffer just emptied and the other two find it occupied, so three
    // repeats make one step.
    for (int i = 0; i < 3; ++i) Push(Repeat(SDLK_UP));
    // The release comes after the repeats in the queue, so it takes out the one already waiting.
    if (step == 5) Push(KeyUp(SDLK_UP));
    backend_->Wait(0.001, state_);
    EXPECT_EQ(state_.keys.Size(), step < 5 ? 1u : 0u);  // one more step while held, none after
  }
}

TEST_F(SdlWindow, AHeldCharacterRepeatsTheSameWayAndKeysTypedMeanwhileStay) {
  // A character's text comes after its key down, repeats included.
  Push(KeyDown(SDLK_SPACE));
  Push(TextInput(" "));
  // The comma keeps both pushes inside the loop, so each repeated key down is followed by its
  // text.
  for (int i = 0; i < 3; ++i) Push(Repeat(SDLK_SPACE)), Push(TextInput(" "));
  backend_->PollKeys(state_, false);
  // The first space was typed and is still waiting when the repeats arrive, so they are dropped.
  EXPECT_EQ(AllKeys(), " ");
  // The buffer is empty now, so this repeat gets in. The keys typed after it queue up behind, and
  // the release of space removes it alone.
  Push(Repeat(SDLK_SPACE));
  Push(TextInput(" "));
  Push(KeyDown(SDLK_x));
  Push(TextInput("x"));
  Push(KeyDown(SDLK_RETURN));
  Push(KeyUp(SDLK_SPACE));
  backend_->PollKeys(state_, false);
  EXPECT_EQ(AllKeys(), "x\r");
}

TEST_F(SdlWindow, KeysReallyTypedAreAllKeptUpToFifteenAndOutliveTheirRelease) {
  for (int i = 0; i < 10; ++i) Push(KeyDown(SDLK_DOWN)), Push(KeyUp(SDLK_DOWN));
  for (char c : std::string("abcdefgh")) {
    const char text[] = {c, 0};
    // SDL's codes for the letters follow one another as in ASCII, so adding the distance from a
    // gives the right key.
    Push(KeyDown(SDLK_a + (c - 'a')));
    Push(TextInput(text));
    Push(KeyUp(SDLK_a + (c - 'a')));
  }
  backend_->PollKeys(state_, false);
  std::string down("\0P", 2), expected;
  for (int i = 0; i < 10; ++i) expected += down;
  // Ten arrows and eight letters make 18 keys, of which 15 fit: the arrows and a to e. Their
  // releases were handled in the same poll and removed none of them.
  EXPECT_EQ(AllKeys(), expected + "abcde");  // the sixteenth and later are lost, as on the PC
}

TEST_F(SdlWindow, ClosingTheWindowEndsTheRunWithCode0AtTheNextPoll) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  // This call stands outside the try, so an exception thrown already here would fail the test.
  backend_->WaitForFrame(state_);  // a close is honoured only where the game polls the keys
  try {
    backend_->PollKeys(state_, true);
    ADD_FAILURE() << "the run went on";
  } catch (const platform::RunEnded& ended) {
    EXPECT_EQ(ended.exitCode, 0);
  }
}

}  // namespace
