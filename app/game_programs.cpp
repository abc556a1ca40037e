#include "app/game_programs.h"

#include <array>

// Each program's folder gives its entry routine `<folder>::Run` in `<folder>/program.h`; the build
// defines ZORV_HAS_<FOLDER> for the programs that are built.
#if ZORV_HAS_TITLE
#include "title/program.h"
#endif
#if ZORV_HAS_WORLD
#include "world/program.h"
#endif
#if ZORV_HAS_TOWN
#include "town/program.h"
#endif
#if ZORV_HAS_HOME
#include "home/program.h"
#endif
#if ZORV_HAS_DUNGEON
#include "dungeon/program.h"
#endif
#if ZORV_HAS_MAPVIEW
#include "mapview/program.h"
#endif
#if ZORV_HAS_STORY
#include "story/program.h"
#endif
#if ZORV_HAS_CUTSCENE
#include "cutscene/program.h"
#endif

namespace app {

namespace {

#if ZORV_HAS_TITLE
#define ZORV_TITLE_RUN &title::Run
#else
#define ZORV_TITLE_RUN nullptr
#endif
#if ZORV_HAS_WORLD
#define ZORV_WORLD_RUN &world::Run
#else
#define ZORV_WORLD_RUN nullptr
#endif
#if ZORV_HAS_TOWN
#define ZORV_TOWN_RUN &town::Run
#else
#define ZORV_TOWN_RUN nullptr
#endif
#if ZORV_HAS_HOME
#define ZORV_HOME_RUN &home::Run
#else
#define ZORV_HOME_RUN nullptr
#endif
#if ZORV_HAS_DUNGEON
#define ZORV_DUNGEON_RUN &dungeon::Run
#else
#define ZORV_DUNGEON_RUN nullptr
#endif
#if ZORV_HAS_MAPVIEW
#define ZORV_MAPVIEW_RUN &mapview::Run
#else
#define ZORV_MAPVIEW_RUN nullptr
#endif
#if ZORV_HAS_STORY
#define ZORV_STORY_RUN &story::Run
#else
#define ZORV_STORY_RUN nullptr
#endif
#if ZORV_HAS_CUTSCENE
#define ZORV_CUTSCENE_RUN &cutscene::Run
#else
#define ZORV_CUTSCENE_RUN nullptr
#endif

const std::array kPrograms = {
    common::Program{"GAME", "GAME", ZORV_TITLE_RUN},
    common::Program{"Zorv.GAM", "ZORV", ZORV_WORLD_RUN},
    common::Program{"Town.GAM", "TOWN", ZORV_TOWN_RUN},
    common::Program{"Home.GAM", "HOME", ZORV_HOME_RUN},
    common::Program{"Cave.GAM", "CAVE", ZORV_DUNGEON_RUN},
    common::Program{"Map.GAM", "MAP", ZORV_MAPVIEW_RUN},
    common::Program{"Story.gam", "STORY", ZORV_STORY_RUN},
    common::Program{"CutScene.GAM", "CUTSCENE", ZORV_CUTSCENE_RUN},
};

}  // namespace

std::span<const common::Program> GamePrograms() {
  return kPrograms;
}

}  // namespace app
