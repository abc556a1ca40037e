#include "dungeon/scene_requests.h"

#include "common/pictures.h"
#include "common/place_request.h"
#include "common/programs.h"

namespace dungeon {

namespace {

[[noreturn]] void FadeIntoScene(Dungeon& d, std::string_view sceneId, int16_t sceneNumber) {
  common::ReadPalette(d, d.SavedPalette);
  common::FadeOut(d, d.SavedPalette);
  RequestCutScene(d, sceneId, sceneNumber);
}

}  // namespace

void RequestCutScene(Dungeon& d, std::string_view sceneId, int16_t sceneNumber) {
  // The PlaceRequest of the dungeon and the slot stay as they are: the cut-scene program reads
  // them where the world's gate and this visit left them.
  common::WriteCutSceneRequest(d, sceneId, sceneNumber);
  common::StartProgram(d.machine, "CutScene.GAM");
}

void TriggerSceneDaithen2(Dungeon& d) {
  FadeIntoScene(d, "Daithen2", 1);
}

void TriggerSceneDaithen5(Dungeon& d) {
  FadeIntoScene(d, "Daithen5", 2);
}

}  // namespace dungeon
