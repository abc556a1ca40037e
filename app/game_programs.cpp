#include "app/game_programs.h"

#include <array>

namespace app {

namespace {

constexpr std::array kPrograms = {
    common::Program{"GAME", "GAME", nullptr},
    common::Program{"Zorv.GAM", "ZORV", nullptr},
    common::Program{"Town.GAM", "TOWN", nullptr},
    common::Program{"Home.GAM", "HOME", nullptr},
    common::Program{"Cave.GAM", "CAVE", nullptr},
    common::Program{"Map.GAM", "MAP", nullptr},
    common::Program{"Story.gam", "STORY", nullptr},
    common::Program{"CutScene.GAM", "CUTSCENE", nullptr},
};

}  // namespace

std::span<const common::Program> GamePrograms() { return kPrograms; }

}  // namespace app
