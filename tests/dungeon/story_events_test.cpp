#include "dungeon/story_events.h"

#include <gtest/gtest.h>

#include "tests/common/game_fixture.h"
#include "tests/dungeon/dungeon_fixture.h"

namespace dungeon_test {
namespace {

using SV = std::array<int16_t, 8>;

std::string Keys(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "text:k ";
  return keys;
}

class StoryEventsTest : public DungeonTest {
 protected:
  // Aboo below the walker's cell 44 of the entrance screen, Rezmus to its right.
  StoryEventsTest() { WriteScreen(95, ScreenOf(kFloor, {{54, 40}, {45, 44}})); }
};

TEST_F(StoryEventsTest, AbooTellsWhereTheStoryStandsAndSendsThePartyBackToTheWorld) {
  struct Case {
    SV sv;
    int pages;  // of the text shown, whose file holds just these pages
    const char* text;
    std::string written;  // "": the file is left byte for byte
  };
  const Case cases[] = {
      {{1, 1, 1, 1, 5, 6, 7, 8}, 3, "Aboo2", ""},
      {{1, 1, 1, 2, 5, 6, 7, 8}, 10, "Aboo3", "1,1,3,3,5,6,7,8\r\n"},
      // Any other SV4 is the first meeting, SV4 = 3 as well.
      {{0, 0, 0, 0, 5, 6, 7, 8}, 9, "Aboo", "1,1,3,1,5,6,7,8\r\n"},
      {{1, 1, 3, 3, -5, 6, 7, 8}, 9, "Aboo", "1,1,3,1,-5,6,7,8\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WriteStoryValues(c.sv);
    const std::string before = Read("Daithen1.SAV");
    for (const char* stem : {"Aboo", "Aboo2", "Aboo3"}) WriteText(stem, 1);
    WriteText(c.text, c.pages);
    fixture::RewriteLog rewrites(folder.Path());
    EXPECT_EQ(RunAsCave(&CaveFrom<95, 44>, "down " + Keys(c.pages)), 1);
    EXPECT_EQ(ProgramsStarted(), (Programs{"Cave.GAM", "Zorv.GAM"}));
    EXPECT_TRUE(Backend().ScriptUsedUp());  // every page waited for its key
    EXPECT_EQ(Read("Daithen1.SAV"), c.written.empty() ? before : c.written);
    EXPECT_EQ(rewrites.Take(), c.written.empty() ? std::vector<std::string>{}
                                                 : std::vector<std::string>{"Daithen1.SAV"});
  }
}

TEST_F(StoryEventsTest, AbooIsFloorFromTheOtherSides) {
  WriteStoryValues({0, 0, 0, 0, 0, 0, 0, 0});
  dungeon::Dungeon& d = WalkerOn(95, 53, "right enter enter enter");
  EXPECT_EQ(Walks(d), Outcome::WaitsForKey);
  EXPECT_EQ(d.Walker, OnCell(54));
  EXPECT_EQ(Read("Daithen1.SAV"), "0,0,0,0,0,0,0,0\r\n");
}

TEST_F(StoryEventsTest, RezmusOpensTheWayForFiveThousandGold) {
  struct Case {
    const char* what;
    int32_t gold;
    const char* keys;  // after the offer's page
    bool deal;
  };
  const Case cases[] = {
      {"exactly the price, accepted", 5000, "enter", true},
      {"down twice comes back to Sure.", 6000, "down up down down enter", true},
      {"declined", 6000, "down enter", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteSlot({1}, c.gold);
    WriteStoryValues({1, 1, 3, 3, 0, 0, 5, 6});
    const std::string member = Read("Stem11.SAV");
    const std::string keys = std::string("right text:k ") + c.keys + (c.deal ? " " + Keys(4) : "");
    const int code = RunAsCave(&CaveFrom<95, 44>, keys);
    if (c.deal) {
      EXPECT_EQ(code, 1);
      EXPECT_EQ(ProgramsStarted(), (Programs{"Cave.GAM", "Zorv.GAM"}));
      EXPECT_TRUE(Backend().ScriptUsedUp());
      EXPECT_EQ(Read("Daithen1.SAV"), "1,1,3,3,1,1,0,0\r\n");
      EXPECT_EQ(Read("Stem11.SAV"), "40,60,5,10,7,8,9,6,\"Short Sword\",\"Leather\",150,2," +
                                        std::to_string(c.gold - 5000) + ",300,4\r\n");
    } else {
      EXPECT_EQ(code, 3);  // the walk goes on
      EXPECT_EQ(ProgramsStarted(), (Programs{"Cave.GAM"}));
      EXPECT_EQ(Read("Daithen1.SAV"), "1,1,3,3,0,0,5,6\r\n");
      EXPECT_EQ(Read("Stem11.SAV"), member);
    }
  }
}

TEST_F(StoryEventsTest, TheOfferShowsItsTwoAnswersSureFirst) {
  WriteSlot({1}, 5000);
  // Any key but the arrows and Enter leaves the answer, and both are drawn on its pass.
  dungeon::Dungeon& d = WalkerOn(95, 44, "right text:k text:z");
  EXPECT_EQ(Walks(d), Outcome::WaitsForKey);
  EXPECT_TRUE(PanelLine(d, 0, "Sure.", 30));
  EXPECT_TRUE(PanelLine(d, 1, "Not intereseted.", 150));
  // The walker is drawn again beside the panel.
  EXPECT_EQ(CellColour(44), kFrontColour);

  dungeon::Dungeon& moved = WalkerOn(95, 44, "right text:k down");
  EXPECT_EQ(Walks(moved), Outcome::WaitsForKey);
  EXPECT_TRUE(PanelLine(moved, 0, "Sure.", 150));
  EXPECT_TRUE(PanelLine(moved, 1, "Not intereseted.", 30));
}

TEST_F(StoryEventsTest, BelowThePriceRezmusOnlyTalksAndTheWalkGoesOnFromTheSameCell) {
  WriteSlot({1}, 4999);
  WriteStoryValues({1, 1, 3, 3, 0, 0, 5, 6});
  dungeon::Dungeon& d = WalkerOn(95, 44, "right");
  EXPECT_EQ(Walks(d), Outcome::WaitsForKey);
  EXPECT_TRUE(PanelLine(d, 0, "Rezmus3 1.1"));

  fixture::RewriteLog rewrites(folder.Path());
  dungeon::Dungeon& after = WalkerOn(95, 44, "right text:k left enter enter enter");
  EXPECT_EQ(Walks(after), Outcome::WaitsForKey);
  EXPECT_EQ(after.Walker, OnCell(43));
  EXPECT_EQ(CellColour(43), kLeftColour);
  // The figure left the panel's tile behind on the cell it stood on.
  EXPECT_EQ(CellColour(44), kPanelColour);
  EXPECT_EQ(rewrites.Take(), std::vector<std::string>{});
}

}  // namespace
}  // namespace dungeon_test
