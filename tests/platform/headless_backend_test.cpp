/*
 * Runs the machine on a backend without a window, where a key script supplies the input and the
 * clock is a number that moves only when something waits. Asking for a key pulls the next one from
 * the script, moves the clock to its time and takes the snapshots that stand before it; asking
 * once more after the last key throws RunEnded. Tests read the results from the clock, the
 * recorded waits, the captured output and PNG files in a temporary folder. A second fixture builds
 * the backend from environment variables, which must be set before the factory is called.
 */
#include "platform/headless/headless_backend.h"

#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>

#include <cmath>
#include <stdexcept>

#include "platform/machine.h"
#include "platform/runtime_error.h"
#include "tests/support/temp_game_folder.h"

namespace {

using platform::HeadlessBackend;
using platform::HeadlessOptions;
using platform::Machine;
using testing_support::TempGameFolder;

// Clock values are seconds since midnight, so noon is 43200.
constexpr double kNoon = 12 * 3600.0;

// A decoded picture: rows from top to bottom, three bytes a pixel, no padding between rows. A
// width of 0 means the file could not be read.
struct Png {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  // There is no bounds check, so a test asserts the size first. In a picture 320 wide, pixel (1,
  // 0) starts at byte 3 and pixel (0, 1) at byte 960.
  std::array<uint8_t, 3> At(int x, int y) const {
    size_t at = (static_cast<size_t>(y) * width + x) * 3;
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
  }
};

// Uses libpng's simplified interface: the first call reads the header, the second the pixels.
// Width and height are set only after both succeed, so a broken file gives the same zero size as a
// missing one.
Png ReadPng(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Png png;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return png;
  // The format has to be set between the two calls: PNG_IMAGE_SIZE computes the buffer from it and
  // the second call converts the pixels to it.
  image.format = PNG_FORMAT_RGB;
  png.rgb.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, png.rgb.data(), 0, nullptr)) {
    png.width = static_cast<int>(image.width);
    png.height = static_cast<int>(image.height);
  }
  return png;
}

class Headless : public testing::Test {
 protected:
  // Call this once per test, before using either pointer. Snapshots and game files share the one
  // temporary folder.
  void Start(const std::string& script, double clock = kNoon) {
    backend_ = std::make_unique<HeadlessBackend>(HeadlessOptions{script, clock, folder_.Path()});
    machine_ = std::make_unique<Machine>(*backend_, folder_.Path());
  }
  // Runs the call to the end of the script: the exit code it ends with and what it wrote to stderr.
  template <typename Call>
  std::pair<int, std::string> UntilTheScriptEnds(Call&& call) {
    testing::internal::CaptureStderr();
    // Stays -1 when the call returns without ending the run, which no expected exit code equals.
    int code = -1;
    try {
      call();
    } catch (const platform::RunEnded& ended) {
      code = ended.exitCode;
    }
    return {code, testing::internal::GetCapturedStderr()};
  }
  // Members are destroyed in reverse order, so the machine goes before the backend it runs on, and
  // the folder goes last.
  TempGameFolder folder_;
  std::unique_ptr<HeadlessBackend> backend_;
  std::unique_ptr<Machine> machine_;
};

TEST_F(Headless, APollThatFindsTheNextKeyNotYetTypedMovesTheClockToIt) {
  Start("wait:1500 enter wait:250 wait:100 up wait:200 down");
  EXPECT_EQ(machine_->PollKey(), "\r");
  EXPECT_DOUBLE_EQ(backend_->Now(), kNoon + 1.5);
  // Waits add up and count from the key before; the game's own pause is part of them.
  machine_->Wait(40);
  // The key is due 250 + 100 ms after enter, at 1.85 s, and the 40 ms pause lies within that time.
  // The explicit length keeps the leading zero byte, which would otherwise end the string.
  EXPECT_EQ(machine_->PollKey(), std::string("\0H", 2));
  EXPECT_DOUBLE_EQ(backend_->Now(), kNoon + 1.85);
  // When the game paused longer than the script, the key is there at once.
  machine_->Wait(1000);
  // The key was due at 2.05 s, but the pause has already taken the clock to 2.85 s, so the poll
  // does not move it.
  EXPECT_EQ(machine_->PollKey(), std::string("\0P", 2));
  EXPECT_DOUBLE_EQ(backend_->Now(), kNoon + 2.85);
}

TEST_F(Headless, ScriptKeysAreTypedOnlyIntoAnEmptyBuffer) {
  Start("enter");
  machine_->Keys().Push(platform::Key::Char('x'));
  EXPECT_EQ(machine_->PollKey(), "x");
  EXPECT_EQ(machine_->PollKey(), "\r");
  // The script counts as used up once its last key is taken; the run ends only when another key is
  // asked for.
  EXPECT_TRUE(backend_->ScriptUsedUp());
}

TEST_F(Headless, TheClockMovesOnlyByWaitsAndRetraceWaits) {
  Start("enter", 8 * 3600.0 + 30 * 60.0);
  EXPECT_DOUBLE_EQ(backend_->Now(), 30600.0);
  machine_->WaitRetrace();  // 30600 s is a frame boundary: on to the next one
  EXPECT_NEAR(backend_->Now(), 30600.0 + 1.0 / 70, 1e-9);
  // A frame lasts about 14.3 ms, so 5 ms stays within it and the next retrace wait ends at the
  // second boundary, not the third.
  machine_->Wait(5);
  machine_->WaitRetrace();
  EXPECT_NEAR(backend_->Now(), 30600.0 + 2.0 / 70, 1e-9);
  machine_->Wait(250);
  machine_->Wait(0);  // no pause at all
  EXPECT_NEAR(backend_->Now(), 30600.0 + 2.0 / 70 + 0.25, 1e-9);
  EXPECT_EQ(backend_->RetraceWaits(), 2);
  // The zero wait is not recorded, and retrace waits are counted apart from these.
  EXPECT_EQ(backend_->Waits(), (std::vector<double>{5, 250}));
  // The clock stands 19.5 frames after the start, between two boundaries, and the answer is still
  // true.
  EXPECT_TRUE(machine_->InRetrace());
}

TEST_F(Headless, TimerGivesWholeBiosTicksInSinglePrecision) {
  Start("enter", kNoon + 0.03);
  const uint32_t ticks =
      static_cast<uint32_t>(std::floor((kNoon + 0.03) * platform::kTicksPerSecond));
  EXPECT_EQ(machine_->Ticks(), ticks);
  EXPECT_EQ(machine_->Ticks() & 0xFF, ticks & 0xFF);
  EXPECT_EQ(machine_->Timer(), static_cast<float>(ticks / platform::kTicksPerSecond));
  EXPECT_LE(machine_->Timer(), kNoon + 0.03);
  // Rounding down to a whole tick loses less than one tick. The extra 0.01 covers single
  // precision, whose steps at this size are about 0.004 s.
  EXPECT_GT(machine_->Timer(), kNoon + 0.03 - 1 / platform::kTicksPerSecond - 0.01);
  machine_->Wait(10000);
  EXPECT_EQ(machine_->Ticks() - ticks, 182u);  // 18.2 a second
}

TEST_F(Headless, TheUsedUpScriptEndsTheRunWithCode3AndALastSnapshot) {
  Start("enter snap:menu");
  machine_->Screen().Pset(0, 0, 15);
  EXPECT_EQ(machine_->WaitKey(), "\r");
  // The snapshot stands after enter in the script but is taken at the next request for a key, so
  // this pixel is in it.
  machine_->Screen().Pset(1, 0, 4);  // drawn before the game next asks for a key
  auto [code, err] = UntilTheScriptEnds([&] { machine_->WaitKey(); });
  EXPECT_EQ(code, 3);
  EXPECT_EQ(err, "key script ended\n");
  const Png menu = ReadPng(folder_.Path() / "menu.png");
  ASSERT_EQ(menu.width, 320);
  ASSERT_EQ(menu.height, 200);
  EXPECT_EQ(menu.At(0, 0), (std::array<uint8_t, 3>{255, 255, 255}));
  EXPECT_EQ(menu.At(1, 0), (std::array<uint8_t, 3>{170, 0, 0}));  // 42 of 63 is 170 of 255
  EXPECT_EQ(menu.At(2, 0), (std::array<uint8_t, 3>{0, 0, 0}));
  // Nothing is drawn between the named snapshot and the one at the end, so the two pictures are
  // equal.
  EXPECT_EQ(ReadPng(folder_.Path() / "last.png").rgb, menu.rgb);
}

TEST_F(Headless, AnEmptyScriptEndsAtTheFirstPoll) {
  Start("");
  auto [code, err] = UntilTheScriptEnds([&] { machine_->PollKey(); });
  EXPECT_EQ(code, 3);
  EXPECT_EQ(err, "key script ended\n");
  EXPECT_TRUE(std::filesystem::exists(folder_.Path() / "last.png"));
}

TEST_F(Headless, TheTextScreenIsSnappedAndWrittenToStdoutAtTheEnd) {
  Start("");
  machine_->SetTextMode();
  machine_->Text().Print("Hit any key to return to system\n");
  UntilTheScriptEnds([&] { machine_->WaitKey(); });
  const Png last = ReadPng(folder_.Path() / "last.png");
  EXPECT_EQ(last.width, 640);
  EXPECT_EQ(last.height, 200);
  // The text is printed by RunEnding, not when the exception is thrown, so capturing starts only
  // here.
  testing::internal::CaptureStdout();
  machine_->RunEnding();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Hit any key to return to system\n");
}

TEST_F(Headless, EachProgramStartIsWrittenToStderr) {
  Start("");
  testing::internal::CaptureStderr();
  machine_->ProgramStarted("GAME");
  machine_->ProgramStarted("Zorv.GAM");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "program: GAME\nprogram: Zorv.GAM\n");
  EXPECT_EQ(backend_->ProgramsStarted(), (std::vector<std::string>{"GAME", "Zorv.GAM"}));
}

// The backend the environment asks for. The variables are the platform's own, not the game's.
class Environment : public testing::Test {
 protected:
  // Environment variables belong to the whole process and would carry over into later tests.
  // Unsetting one that was never set does nothing.
  void TearDown() override {
    for (const char* name : {"ZORV_VIDEO", "ZORV_KEYS", "ZORV_CLOCK", "ZORV_SNAPSHOTS"})
      ::unsetenv(name);
  }
  TempGameFolder folder_;
};

TEST_F(Environment, HeadlessRunsTakeScriptClockAndSnapshotFolderFromTheEnvironment) {
  folder_.Write("keys.txt", "snap:start enter");
  std::filesystem::create_directory(folder_.Path() / "shots");
  ::setenv("ZORV_VIDEO", "headless", 1);
  ::setenv("ZORV_KEYS", (folder_.Path() / "keys.txt").c_str(), 1);
  ::setenv("ZORV_CLOCK", "08:30:15", 1);
  ::setenv("ZORV_SNAPSHOTS", (folder_.Path() / "shots").c_str(), 1);
  auto backend = platform::MakeBackendFromEnvironment();
  ASSERT_NE(dynamic_cast<HeadlessBackend*>(backend.get()), nullptr);
  EXPECT_DOUBLE_EQ(backend->Now(), 8 * 3600 + 30 * 60 + 15);
  Machine machine(*backend, folder_.Path());
  EXPECT_EQ(machine.PollKey(), "\r");
  // The snapshot stands before enter, so one poll both takes it and returns the key.
  EXPECT_TRUE(std::filesystem::exists(folder_.Path() / "shots" / "start.png"));
}

TEST_F(Environment, TheClockStartsAtNoonUnlessTold) {
  ::setenv("ZORV_VIDEO", "headless", 1);
  EXPECT_DOUBLE_EQ(platform::MakeBackendFromEnvironment()->Now(), kNoon);
}

TEST_F(Environment, ABadClockOrAMissingScriptIsRefused) {
  ::setenv("ZORV_VIDEO", "headless", 1);
  // Hours end at 23, minutes and seconds at 59; each field is needed, colons separate them and
  // nothing may follow.
  for (const char* clock : {"24:00:00", "12:60:00", "12:00:60", "8:30", "12-00-00", "12:00:00x"}) {
    ::setenv("ZORV_CLOCK", clock, 1);
    EXPECT_THROW(platform::MakeBackendFromEnvironment(), std::invalid_argument) << clock;
  }
  ::unsetenv("ZORV_CLOCK");
  ::setenv("ZORV_KEYS", (folder_.Path() / "missing.txt").c_str(), 1);
  // The clock variable was removed first, so the refusal can only come from the script.
  EXPECT_THROW(platform::MakeBackendFromEnvironment(), std::invalid_argument);
  folder_.Write("bad.txt", "enter jump");
  ::setenv("ZORV_KEYS", (folder_.Path() / "bad.txt").c_str(), 1);
  // The script is parsed while the backend is made, so a bad token shows before a machine exists.
  EXPECT_THROW(platform::MakeBackendFromEnvironment(), std::invalid_argument);
}

}  // namespace
