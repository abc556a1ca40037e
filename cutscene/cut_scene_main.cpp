#include "cutscene/cut_scene_main.h"

#include "common/programs.h"
#include "common/text_record.h"
#include "cutscene/scene_show.h"
#include "cutscene/scenes.h"

namespace cutscene {

void ReadCutSceneRequest(CutScene& c) {
  common::RecordReader in(c.machine.Files().Read("CutScene.Dat"));
  c.SceneId = in.ReadString();
  c.SceneNumber = in.ReadInt16();
}

void CutSceneMain(CutScene& c) {
  // The request and the story's progress are read before anything is written, so a missing or
  // broken file stops the program with the slot as it was.
  ReadCutSceneRequest(c);
  common::LoadStoryValues(c, c.StoryValues);
  const Scene* scene = FindScene(c.SceneId, c.SceneNumber);
  // A request left over from a scene the story has passed, or one the game has no scene for,
  // moves nothing on: the party goes back to the world where the slot left it.
  if (!scene || !SceneIsDue(*scene, c.StoryValues)) common::StartProgram(c.machine, "Zorv.GAM");

  // The story moves on before the scene is shown: a game closed in the middle of the pages keeps
  // the gates the scene opens, and the request it leaves behind is stale from now on.
  ApplyScene(*scene, c.StoryValues);
  common::SaveStoryValues(c, c.StoryValues);

  ShowScene(c, *scene);
  if (scene->next.empty()) {
    ShowClosing(c);
    common::EndGame();
  }
  common::StartProgram(c.machine, scene->next);
}

}  // namespace cutscene
