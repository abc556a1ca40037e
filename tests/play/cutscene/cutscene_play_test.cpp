// The real game executable started as "CutScene.GAM", headless, in a copy of the generated game
// folder, with slot 1 prepared as the dungeons leave it when they ask for a scene: the party at the
// dungeon's return position, the PlaceRequest naming the dungeon, the story where the scene
// belongs. Snapshots of every scene go to the test's own folder of the build.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "common/place_tables.h"
#include "common/text_record.h"
#include "tests/support/game_play.h"
#include "tests/support/key_scripts.h"

namespace {

class CutScenePlay : public testing_support::GamePlay {
 protected:
  CutScenePlay() : GamePlay("Scene1.TXT", "CutScene.GAM") {}
  void SetUp() override {
    GamePlay::SetUp();
    if (IsSkipped()) return;
    common::RecordReader in(folder.ReadBack("Cave.DAT"));
    in.ReadInt16();
    for (int i = 0; i < common::kDungeonRecords; ++i) {
      const common::DungeonRecord record = common::ReadDungeonRecord(in);
      dungeons[record.DungeonName] = record;
    }
  }

  // The hero leads Brannoc and Ysolde out of the named dungeon, whose scene is asked for.
  void Prepare(const std::string& dungeon, const std::string& sceneId, int sceneNumber,
               const std::string& story) {
    const common::DungeonRecord& d = dungeons.at(dungeon);
    folder.Write("clip.brd", "1\r\n");
    PutPartyAt(d.Return);
    common::RecordWriter place;
    place.Str(d.DungeonName).Str(d.ScreenPrefix).Int(d.DungeonLevel).EndLine();
    folder.Write("TownName.Dat", place.Text());
    common::RecordWriter request;
    folder.Write("CutScene.Dat", request.Str(sceneId).Int(sceneNumber).EndLine().Text());
    folder.Write("Daithen1.SAV", story + "\r\n");
  }

  void PutPartyAt(const common::Position& at) {
    folder.Write("Game1.sav", "1,2,3,0,0,0\r\n" + std::to_string(at.sector) + "," +
                                  std::to_string(at.cell) + "," + std::to_string(at.x) + "," +
                                  std::to_string(at.y) + "\r\n");
  }

  std::map<std::string, common::DungeonRecord> dungeons;
};

using testing_support::Enters;

TEST_F(CutScenePlay, TheZodiacsDefeatOpensTheMistyTowerToTheWorld) {
  Prepare("Zodiac Cave", "Daithen1", 1, "0,0,0,0,0,0,0,0");
  // The party put where the Misty Tower's entrance is one step up, to show its gate open.
  PutPartyAt(dungeons.at("Misty Tower").Return);
  const auto run = Play("snap:zodiac_scene " + Enters(4) + "snap:zodiac_last enter snap:world " +
                        "up text:x snap:misty_question enter");
  EXPECT_EQ(run.Programs(), (std::vector<std::string>{"CutScene.GAM", "Zorv.GAM", "Cave.GAM"}))
      << run.err;
  EXPECT_EQ(folder.ReadBack("Daithen1.SAV"), "1,0,0,0,0,0,0,0\r\n");
  const common::DungeonRecord& misty = dungeons.at("Misty Tower");
  EXPECT_EQ(folder.ReadBack("TownName.Dat"), "\"Misty Tower\",\"" + misty.ScreenPrefix + "\"," +
                                                 std::to_string(misty.DungeonLevel) + "\r\n");
}

TEST_F(CutScenePlay, EveryScenePlaysOverTheDataSetAndTheLastOneEndsTheGame) {
  struct Row {
    const char* dungeon;
    const char* sceneId;
    int sceneNumber;
    const char* story;
    const char* after;
    const char* next;  // "": the game ends
    int code;          // the world and the dungeon wait for keys after the script
  };
  const Row rows[] = {
      {"Zodiac Cave", "Daithen1", 1, "0,0,0,0,0,0,0,0", "1,0,0,0,0,0,0,0", "Zorv.GAM", 3},
      {"Misty Tower", "Daithen2", 1, "1,0,0,0,0,0,0,0", "1,1,1,0,0,0,0,0", "Zorv.GAM", 3},
      {"The Apocalypse", "Daithen3", 1, "1,1,1,0,0,0,0,0", "1,1,2,0,0,0,0,0", "Cave.GAM", 3},
      {"The Apocalypse", "Daithen4", 1, "1,1,2,0,0,0,0,0", "1,1,2,0,0,0,0,0", "Zorv.GAM", 3},
      {"Heftak Ruins", "Daithen5", 2, "1,1,3,1,0,0,0,0", "1,1,3,2,0,0,0,0", "Zorv.GAM", 3},
      {"Masreth's Cave", "Daithen6", 2, "1,1,3,3,0,0,0,0", "1,1,3,3,1,0,0,0", "Zorv.GAM", 3},
      {"Viira's Tower", "Daithen7", 2, "1,1,3,3,1,1,0,0", "1,1,3,3,1,1,1,0", "Zorv.GAM", 3},
      {"Tower of Infinite", "Daithen8", 3, "1,1,3,3,1,1,1,0", "1,1,3,3,1,1,1,1", "", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sceneId);
    Prepare(row.dungeon, row.sceneId, row.sceneNumber, row.story);
    // More keys than any scene has pages, each page snapped: the world's walker ignores the rest.
    std::string keys;
    for (int page = 1; page <= 20; ++page)
      keys += "snap:" + std::string(row.sceneId) + "_" + std::to_string(page) + " enter ";
    const auto run = Play(keys);
    std::vector<std::string> programs{"CutScene.GAM"};
    if (*row.next) programs.push_back(row.next);
    EXPECT_EQ(run.Programs(), programs) << run.err;
    EXPECT_EQ(run.code, row.code) << run.err;
    EXPECT_EQ(run.err.find("error"), std::string::npos) << run.err;
    EXPECT_EQ(folder.ReadBack("Daithen1.SAV"), std::string(row.after) + "\r\n");
  }
}

}  // namespace
