// The window's picture as a player sees it: the screen at the 4:3 shape, letterboxed, with every
// pixel row and column of the same weight, for the graphics screen and the text screen.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/sdl/sdl_backend.h"
#include "tests/platform/window_capture.h"

namespace {

using testing_support::Capture;

constexpr int kDark = 8, kLit = 247;  // a little off black and white, for the filter's rounding

// One line of the capture, across or down, as brightness: the patterns are white on black.
std::vector<int> Line(const Capture& capture, bool down, int at) {
  std::vector<int> line;
  const int length = down ? capture.height : capture.width;
  for (int i = 0; i < length; ++i)
    line.push_back((down ? capture.At(at, i) : capture.At(i, at))[0]);
  return line;
}

struct Run {
  double weight = 0;       // the run's brightness summed, in fully lit screen pixels
  int rise = 0, fall = 0;  // blended pixels, neither dark nor fully lit, before and after the lit
  bool solid = true;       // lit all the way from the rise to the fall
};

// The lit runs along a line. The first and the last are cut by the picture's edge and left out.
std::vector<Run> LitRuns(const std::vector<int>& line) {
  std::vector<Run> runs;
  for (size_t i = 0; i < line.size();) {
    if (line[i] <= kDark) {
      ++i;
      continue;
    }
    Run run;
    int blended = 0;
    bool lit = false;
    for (; i < line.size() && line[i] > kDark; ++i) {
      run.weight += line[i] / 255.0;
      if (line[i] < kLit) {
        ++blended;
        continue;
      }
      if (!lit) run.rise = blended;
      if (lit && blended) run.solid = false;
      lit = true;
      blended = 0;
    }
    run.fall = blended;
    run.solid = run.solid && lit;
    runs.push_back(run);
  }
  if (runs.size() < 2) return {};
  return {runs.begin() + 1, runs.end() - 1};
}

// What the lines of one direction show where they cross the middle of the picture's rows or
// columns: there the other direction's blending leaves every run solid.
struct Evenness {
  int lines = 0;
  double spread = 0;   // the heaviest run against the lightest one of its line
  int widestEdge = 0;  // the most blended pixels on one side of a run
  size_t fewestRuns = ~size_t{0};
};

Evenness Measure(const Capture& capture, bool down) {
  Evenness evenness;
  const int lines = down ? capture.width : capture.height;
  for (int at = 0; at < lines; ++at) {
    const std::vector<Run> runs = LitRuns(Line(capture, down, at));
    if (runs.empty() ||
        !std::all_of(runs.begin(), runs.end(), [](const Run& run) { return run.solid; }))
      continue;
    ++evenness.lines;
    auto [light, heavy] = std::minmax_element(
        runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.weight < b.weight; });
    evenness.spread = std::max(evenness.spread, heavy->weight / light->weight);
    for (const Run& run : runs)
      evenness.widestEdge = std::max({evenness.widestEdge, run.rise, run.fall});
    evenness.fewestRuns = std::min(evenness.fewestRuns, runs.size());
  }
  return evenness;
}

// A real window, on SDL's dummy video driver unless the run names another (an X server, say).
class SdlPicture : public testing::Test {
 protected:
  static void SetUpTestSuite() { ::setenv("SDL_VIDEODRIVER", "dummy", 0); }
  void SetUp() override {
    backend_ = std::make_unique<platform::SdlBackend>();
    window_ = testing_support::GameWindow();
    ASSERT_NE(window_, nullptr);
    if (!testing_support::CaptureWindow(window_)) GTEST_SKIP() << "the picture cannot be read back";
  }

  // The window at this size (its first one for 0 x 0) showing what draw puts on the screen.
  std::optional<Capture> Shown(int width, int height, void (*draw)(platform::MachineState&)) {
    if (width) {
      SDL_SetWindowSize(window_, width, height);
      SDL_SetWindowPosition(window_, 0, 0);  // wholly on the screen, where it can be read back
    } else {
      SDL_GetWindowSize(window_, &width, &height);
    }
    // Until the window has its size on both sides of the connection to the display.
    for (int tries = 0; tries < 200; ++tries) {
      backend_->Wait(0.005, state_);
      int w = 0, h = 0;
      SDL_GetWindowSize(window_, &w, &h);
      auto capture = testing_support::CaptureWindow(window_);
      if (w == width && h == height && capture && capture->width == width &&
          capture->height == height)
        break;
    }
    draw(state_);
    backend_->WaitForFrame(state_);
    return testing_support::CaptureWindow(window_);
  }

  platform::MachineState state_;
  std::unique_ptr<platform::SdlBackend> backend_;
  SDL_Window* window_ = nullptr;
};

// Every other pixel lit, white on black.
void Checkerboard(platform::MachineState& state) {
  state.mode = platform::ScreenMode::Graphics;
  state.display.SetPaletteEntry(15, 63, 63, 63);
  for (int y = 0; y < platform::kScreenHeight; ++y)
    for (int x = 0; x < platform::kScreenWidth; ++x) state.display.Pset(x, y, (x + y) % 2 ? 15 : 0);
}

// The text screen full of dashes in white: each a single pixel row six pixels long, apart from the
// next. The last cell stays blank: writing it would scroll the screen.
void Dashes(platform::MachineState& state) {
  state.mode = platform::ScreenMode::Text;
  state.text.Clear();
  state.text.SetColour(15);
  state.text.Print(
      std::string(platform::TextScreen::kColumns * platform::TextScreen::kRows - 1, '-'));
}

struct Size {
  int width, height;  // 0 x 0: the first size, from the display
};

TEST_F(SdlPicture, ACheckerboardComesBackEvenAt4To3AndLetterboxed) {
  // The first size, bars beside the picture, bars above and below it.
  for (Size size : {Size{0, 0}, Size{1000, 700}, Size{800, 720}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    const auto capture = Shown(size.width, size.height, Checkerboard);
    ASSERT_TRUE(capture);
    if (size.width) {
      ASSERT_EQ(capture->width, size.width);
    }

    // The lit part: the largest 4:3 picture, centred.
    int left = capture->width, right = -1, top = capture->height, bottom = -1;
    for (int y = 0; y < capture->height; ++y)
      for (int x = 0; x < capture->width; ++x)
        if (capture->At(x, y)[0] > kDark)
          left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
          bottom = std::max(bottom, y);
    const int width = right - left + 1, height = bottom - top + 1;
    EXPECT_NEAR(width * 3.0 / (height * 4.0), 1.0, 0.01) << width << " x " << height;
    EXPECT_TRUE(width == capture->width || height == capture->height) << width << " x " << height;
    EXPECT_LE(std::abs(left - (capture->width - 1 - right)), 1);
    EXPECT_LE(std::abs(top - (capture->height - 1 - bottom)), 1);

    for (bool down : {false, true}) {
      SCOPED_TRACE(down ? "rows" : "columns");
      const Evenness evenness = Measure(*capture, down);
      // A pixel row or column of the picture is at least two screen pixels: a line through its
      // middle exists for each.
      EXPECT_GE(evenness.lines, (down ? width : height) / 3);
      EXPECT_LT(evenness.spread, 1.1);
      EXPECT_LE(evenness.widestEdge, 2);  // an edge softened by at most two screen pixels
      EXPECT_GE(evenness.fewestRuns, (down ? 100u : 160u) - 3);
    }
  }
}

TEST_F(SdlPicture, TheTextScreenComesBackEven) {
  for (Size size : {Size{0, 0}, Size{1024, 720}, Size{960, 768}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    const auto capture = Shown(size.width, size.height, Dashes);
    ASSERT_TRUE(capture);
    for (bool down : {false, true}) {
      SCOPED_TRACE(down ? "rows" : "columns");
      const Evenness evenness = Measure(*capture, down);
      EXPECT_GE(evenness.lines, 25);  // one through each row of dashes at least
      EXPECT_LT(evenness.spread, 1.1);
      EXPECT_LE(evenness.widestEdge, 2);
      // A dash in every cell but the last, the two at the ends left out.
      EXPECT_GE(evenness.fewestRuns, (down ? 25u : 80u) - 3);
    }
  }
}

}  // namespace
