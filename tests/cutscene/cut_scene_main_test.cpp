// The requests: which scene each one plays, how it moves the story on and where the game goes
// next; the requests that play nothing, and the ones that stop the program.
#include <string>
#include <vector>

#include "tests/cutscene/cut_scene_fixture.h"

namespace cutscene_test {
namespace {

struct Row {
  const char* sceneId;
  int16_t sceneNumber;
  std::array<int16_t, 8> before;
  const char* after;  // the StoryProgressFile afterwards
  const char* next;   // "": the game ends
  int pages;          // the keys it waits for, the closing pages included
};

TEST_F(CutSceneTest, EachSceneMovesTheStoryOnAndStartsTheProgramAfterIt) {
  const Row rows[] = {
      {"Daithen1", 1, {0, 0, 0, 0, 0, 0, 0, 0}, "1,0,0,0,0,0,0,0\r\n", "Zorv.GAM", 5},
      {"Daithen2", 1, {1, 0, 0, 0, 0, 0, 0, 0}, "1,1,1,0,0,0,0,0\r\n", "Zorv.GAM", 6},
      {"Daithen3", 1, {1, 1, 1, 0, 0, 0, 0, 0}, "1,1,2,0,0,0,0,0\r\n", "Cave.GAM", 3},
      {"Daithen4", 1, {1, 1, 2, 0, 0, 0, 0, 0}, "1,1,2,0,0,0,0,0\r\n", "Zorv.GAM", 4},
      {"Daithen5", 2, {1, 1, 3, 1, 0, 0, 0, 0}, "1,1,3,2,0,0,0,0\r\n", "Zorv.GAM", 5},
      {"Daithen6", 2, {1, 1, 3, 3, 0, 0, 0, 0}, "1,1,3,3,1,0,0,0\r\n", "Zorv.GAM", 6},
      {"Daithen7", 2, {1, 1, 3, 3, 1, 1, 0, 0}, "1,1,3,3,1,1,1,0\r\n", "Zorv.GAM", 5},
      {"Daithen8", 3, {1, 1, 3, 3, 1, 1, 1, 0}, "1,1,3,3,1,1,1,1\r\n", "", 4 + 8},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sceneId);
    WriteStoryValues(row.before);
    WriteRequest(row.sceneId, row.sceneNumber);
    const int code = Run(Enters(row.pages));
    EXPECT_TRUE(Backend().ScriptUsedUp());
    EXPECT_EQ(Read("Daithen1.SAV"), row.after);
    if (*row.next == '\0') {
      EXPECT_EQ(code, 0);
      EXPECT_EQ(Programs(), std::vector<std::string>{"CutScene.GAM"});
    } else {
      EXPECT_EQ(code, 1);  // the next program is left out of the fixture
      EXPECT_EQ(Programs(), (std::vector<std::string>{"CutScene.GAM", row.next}));
    }
  }
}

TEST_F(CutSceneTest, AnUnknownOrStaleRequestChangesNothingAndStartsTheWorld) {
  struct Case {
    const char* sceneId;
    int16_t sceneNumber;
    std::array<int16_t, 8> story;
  };
  const Case cases[] = {
      {"Daithen9", 1, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"Daithen1", 2, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"DAITHEN1", 1, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"None", 0, {0, 0, 0, 0, 0, 0, 0, 0}},      // the request the data set ships
      {"Daithen1", 1, {1, 0, 0, 0, 0, 0, 0, 0}},  // the Zodiac beaten already
      {"Daithen2", 1, {0, 0, 0, 0, 0, 0, 0, 0}},  // the Misty Tower not reached yet
      {"Daithen3", 1, {1, 1, 2, 0, 0, 0, 0, 0}},  // The Apocalypse entered already
      {"Daithen8", 3, {1, 1, 3, 3, 1, 1, 1, 1}},  // the story over
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sceneId) + " " + std::to_string(c.sceneNumber));
    WriteStoryValues(c.story);
    WriteRequest(c.sceneId, c.sceneNumber);
    const std::string story = Read("Daithen1.SAV");
    const auto names = folder.Names();
    EXPECT_EQ(Run(Enters(1)), 1);
    EXPECT_EQ(Programs(), (std::vector<std::string>{"CutScene.GAM", "Zorv.GAM"}));
    EXPECT_FALSE(Backend().ScriptUsedUp());  // no page waited for its key
    EXPECT_EQ(Read("Daithen1.SAV"), story);
    EXPECT_EQ(folder.Names(), names);
  }
}

TEST_F(CutSceneTest, AMissingOrBrokenRequestStopsTheProgramWithNothingWritten) {
  struct Case {
    const char* content;  // null: no request file
    const char* error;
  };
  const Case cases[] = {
      {nullptr, "File not found in module CUTSCENE"},
      {"", "Input past end of file in module CUTSCENE"},
      {"\"Daithen1\"\r\n", "Input past end of file in module CUTSCENE"},
      {"\"Daithen1\",one\r\n", "Type mismatch in module CUTSCENE"},
      {"\"Daithen1\",70000\r\n", "Overflow in module CUTSCENE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content ? c.content : "no file");
    std::filesystem::remove(folder.Path() / "CutScene.Dat");
    if (c.content) Write("CutScene.Dat", c.content);
    const auto names = folder.Names();
    EXPECT_EQ(Run("enter"), 1);
    EXPECT_NE(TextScreen().find(c.error), std::string::npos) << TextScreen();
    EXPECT_EQ(Programs(), std::vector<std::string>{"CutScene.GAM"});
    EXPECT_EQ(Read("Daithen1.SAV"), "0,0,0,0,0,0,0,0\r\n");
    EXPECT_EQ(folder.Names(), names);
  }
}

TEST_F(CutSceneTest, AMissingStoryFileStopsTheProgramWithNothingWritten) {
  std::filesystem::remove(folder.Path() / "Daithen1.SAV");
  const auto names = folder.Names();
  EXPECT_EQ(Run("enter"), 1);
  EXPECT_NE(TextScreen().find("File not found in module CUTSCENE"), std::string::npos);
  EXPECT_EQ(folder.Names(), names);
}

}  // namespace
}  // namespace cutscene_test
