#include "world/dungeon_entrance.h"

#include "common/programs.h"
#include "common/save_slot_files.h"
#include "common/text_record.h"
#include "world/dialogue.h"
#include "world/place_request.h"
#include "world/place_tables.h"
#include "world/save_all.h"

namespace world {

namespace {

// The story's progress lives in "Daithen" + slot + ".SAV" whoever leads: it is the one file the
// new game creates and the dungeon's events rewrite.
void LoadStoryValues(World& w) {
  const std::string file = common::PerSlotFileName("Daithen", common::ReadSlotNumber(w));
  common::RecordReader in(w.machine.Files().Read(file));
  for (int i = 1; i <= 8; ++i) w.StoryValues[i] = in.ReadInt16();
}

}  // namespace

void PassageBlocked(World& w) {
  ShowMessage(w, "The passage is blocked!");
}

void EnterDungeon(World& w) {
  FindDungeon(w);
  const DungeonRecord& dungeon = w.Dungeon;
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
  LoadStoryValues(w);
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
    WriteCutSceneRequest(w, "Daithen3", 1);
    w.CutScenePending = 1;
  }
  if (IsPassage(dungeon.DungeonName)) {
    w.WorldPosition = dungeon.Return;
    SaveAll(w);
    return;
  }
  const int16_t answer = AskQuestion(w, "This is " + dungeon.DungeonName + ".",
                                     "Do you wish to enter?", "Enter.", "Don't enter.");
  if (answer != 0) return;
  // The dungeon never changes the WorldPosition: the world starts again where it is saved here.
  w.WorldPosition = dungeon.Return;
  SaveAll(w);
  WriteDungeonRequest(w, dungeon.DungeonName, dungeon.ScreenPrefix, dungeon.DungeonLevel);
  if (w.CutScenePending == 1) {
    w.CutScenePending = 0;
    common::StartProgram(w.machine, "CutScene.GAM");
  }
  common::StartProgram(w.machine, "Cave.GAM");
}

}  // namespace world
