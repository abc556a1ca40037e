// The story program's own state, on top of what every program carries. One object per run: every
// field starts at zero or empty. The hero's figure is the walker's buffers, the second figure of
// the scenes the FigurePicture and FigureMask.
#pragma once

#include <cstdint>
#include <string>

#include "common/module.h"

namespace story {

struct Story : common::Module {
  explicit Story(platform::Machine& machine) : Module(machine, "STORY") {}

  // The hero's cell and the top-left pixel of his figure. The script also sets y on its own before
  // a text, since y chooses where the dialogue panel opens.
  common::Position Walker;
  std::string CurrentMapFile;
  // The scene text to show next and how many of its pages.
  std::string SceneName;
  int16_t ScenePages = 0;
};

}  // namespace story
