#include "world/dungeon_entrance.h"

#include "common/dialogue.h"
#include "common/place_request.h"
#include "common/programs.h"
#include "common/save_all.h"
#include "common/save_slot_files.h"
#include "common/story_progress.h"
#include "common/text_record.h"
#include "world/place_tables.h"

namespace world {

void PassageBlocked(World& w) {
  common::ShowMessage(w, w.WorldPosition.y, "The passage is blocked!");
}

void EnterDungeon(World& w) {
  FindDungeon(w);
  const common::DungeonRecord& dungeon = w.Dungeon;
  common::LoadMember(w, 1);
  common::SaveMember(w, 1);
  if (dungeon.RequiredNumber <= 17 && dungeon.RequiredNumber != w.PartyLine[1]) {
    PassageBlocked(w);
    return;
  }
  // The table's last record when none matched: it lies in another sector.
  if (dungeon.Entrance.sector != w.WorldPosition.sector) {
    PassageBlocked(w);
    return;
  }
  // The story's progress lives in "Daithen" + slot + ".SAV" whoever leads: it is the one file
  // the new game creates and the dungeon's events rewrite.
  common::LoadStoryValues(w, w.StoryValues);
  if (!GateOpen(dungeon.DungeonName, w.StoryValues)) {
    PassageBlocked(w);
    return;
  }
  // A return position that is no place of the world would leave the party nowhere.
  if (!InWorld(dungeon.Return)) {
    PassageBlocked(w);
    return;
  }
  // The scene is asked for before the question, whatever the answer; the flag then holds for the
  // rest of this run, so the next dungeon entered plays it.
  if (dungeon.DungeonName == "The Apocalypse" && w.StoryValues[3] == 1) {
    common::WriteCutSceneRequest(w, "Daithen3", 1);
    w.CutScenePending = 1;
  }
  if (IsPassage(dungeon.DungeonName)) {
    w.WorldPosition = dungeon.Return;
    common::SaveAll(w);
    return;
  }
  const int16_t answer =
      common::AskQuestion(w, w.WorldPosition.y, "This is " + dungeon.DungeonName + ".",
                          "Do you wish to enter?", "Enter.", "Don't enter.");
  if (answer != 0) return;
  // The dungeon never changes the WorldPosition: the world starts again where it is saved here.
  w.WorldPosition = dungeon.Return;
  common::SaveAll(w);
  common::WriteDungeonRequest(w, dungeon.DungeonName, dungeon.ScreenPrefix, dungeon.DungeonLevel);
  if (w.CutScenePending == 1) {
    w.CutScenePending = 0;
    common::StartProgram(w.machine, "CutScene.GAM");
  }
  common::StartProgram(w.machine, "Cave.GAM");
}

}  // namespace world
