// The backend of a real game: a window that shows the screen at 70 frames a second, scaled to
// 4:3 with pixels of even weight, and the real keyboard mapped to the PC's key codes.
#pragma once

#include <SDL.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/backend.h"
#include "platform/sdl/sharp_scale.h"

namespace platform {

class SdlBackend : public Backend {
 public:
  SdlBackend();
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  double Now() override;
  void WaitForFrame(MachineState& state) override;
  bool InRetrace() override;
  void Wait(double seconds, MachineState& state) override;
  void ShowFrame(MachineState& state) override;
  void PollKeys(MachineState& state, bool idle) override;

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point NextFrame() const;
  // Handles window events until the deadline (or at once), showing the screen when it changed.
  void Pump(MachineState& state, Clock::time_point until);
  void Handle(const SDL_Event& event, MachineState& state);
  void Present(MachineState& state);
  void Release();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* graphics_ = nullptr;
  SDL_Texture* text_ = nullptr;
  std::unique_ptr<SharpScaler> scaler_;
  Clock::time_point start_;
  double midnightOffset_ = 0;  // seconds since midnight at start_
  uint64_t shownDisplay_ = ~0ull, shownText_ = ~0ull;
  // The graphics screen as last shown: a menu that draws itself again unchanged on every pass of
  // its polling loop must not cost a new picture each frame.
  std::array<uint8_t, kScreenBytes> shownPixels_{};
  std::array<PaletteEntry, 256> shownPalette_{};
  ScreenMode shownMode_ = ScreenMode::Text;
  // A character key's text comes in an event of its own after its key down: it is a repeat of
  // this held key when that key down was one.
  std::optional<uint32_t> textRepeatOf_;
  bool closed_ = false;
  bool released_ = false;
};

// The PC's code for a key pressed in the window; false for keys the PC buffer would not get.
bool MapSdlKey(const SDL_Keysym& key, Key& out);

}  // namespace platform
