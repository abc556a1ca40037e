// The script as the player sees it: each page in the panel its scene asks for, the figures where
// the walks leave them, the captions alone on a black screen with their pauses, the fades, and the
// stops on a missing or short file.
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "tests/story/story_fixture.h"

namespace story_test {
namespace {

// Where the dialogue panel opens: the walker's y 10 puts it in the middle, 70 at the bottom.
constexpr int kMiddleTop = 70, kBottomTop = 129;

bool ShowsPanelAt(const platform::Display& screen, int top) {
  return screen.Point(10, top) == 155 && screen.Point(309, top + 60) == 155;
}

TEST_F(StoryTest, EveryPageOpensInThePanelOfItsScene) {
  struct Page {
    const char* stem;
    int page, top;
  };
  std::vector<Page> pages;
  for (const auto& [stem, count, top] :
       {std::tuple{"Doctor", 3, kMiddleTop}, std::tuple{"SickKing", 2, kMiddleTop},
        std::tuple{"SckKing2", 3, kMiddleTop}, std::tuple{"Doctor2", 2, kBottomTop},
        std::tuple{"Elise", 9, kBottomTop}})
    for (int p = 1; p <= count; ++p) pages.push_back({stem, p, top});
  ASSERT_EQ(Run(Enters(kOpeningPages)), 1);
  ASSERT_GE(Backend().keyScreens.size(), pages.size());
  for (size_t i = 0; i < pages.size(); ++i) {
    const Page& page = pages[i];
    SCOPED_TRACE(std::string(page.stem) + " page " + std::to_string(page.page));
    const platform::Display& screen = Backend().keyScreens[i];
    EXPECT_TRUE(ShowsPanelAt(screen, page.top));
    for (int k = 0; k < 5; ++k) {
      const std::string line =
          std::string(page.stem) + " " + std::to_string(page.page) + "." + std::to_string(k + 1);
      EXPECT_TRUE(ShowsText(screen, line, 12, page.top + 2 + 10 * k)) << line;
    }
  }
}

TEST_F(StoryTest, TheFiguresStandWhereTheScriptLeavesThem) {
  struct Look {
    const char* what;
    size_t page;  // the page on screen, counted from 0 over the whole opening
    int x, y;     // a pixel inside a figure's square, or where none stands
    uint8_t colour;
  };
  const uint8_t room = TileColour(kRoomTile), gate = TileColour(kGateTile);
  const uint8_t doctor = TileColour(64);
  const Look looks[] = {
      {"the doctor by the bed", 0, 101, 41, doctor},
      {"no captain yet at the door", 0, 145, 175, room},
      {"the captain come in by the door", 5, 145, 175, kFrontColour},
      {"the doctor still there", 5, 101, 41, doctor},
      {"the captain turned left beside the doctor", 8, 115, 85, kLeftColour},
      {"nothing left where he turned", 8, 145, 85, room},
      {"nothing left on his way up", 8, 145, 115, room},
      {"Elise behind him at the gate", 10, 145, 85, kEliseColour},
      {"the captain below her, still facing left", 10, 145, 115, kLeftColour},
      {"nothing left at the top edge", 10, 145, 25, gate},
  };
  ASSERT_EQ(Run(Enters(kOpeningPages)), 1);
  for (const Look& look : looks) {
    SCOPED_TRACE(look.what);
    ASSERT_LT(look.page, Backend().keyScreens.size());
    EXPECT_EQ(Backend().keyScreens[look.page].Point(look.x, look.y), look.colour);
  }
}

TEST_F(StoryTest, CaptionsStandAloneOnBlackForTheirPauses) {
  const std::vector<std::vector<std::string>> captions = {
      {"The guards summoned their captain", "to the king's bedroom..."},
      {"Daithen goes to his room and", "prepares for his adventure.", "On his way out of town, he",
       "runs into a bit of a problem..."},
      {"Elise.........."},
  };
  ASSERT_EQ(Run(Enters(kOpeningPages)), 1);
  ASSERT_EQ(Backend().pauseScreens.size(), captions.size());
  for (size_t c = 0; c < captions.size(); ++c) {
    SCOPED_TRACE(captions[c][0]);
    const platform::Display& screen = Backend().pauseScreens[c];
    EXPECT_TRUE(ShowsPanelAt(screen, kMiddleTop));
    for (size_t k = 0; k < captions[c].size(); ++k)
      EXPECT_TRUE(ShowsText(screen, captions[c][k], 12, kMiddleTop + 2 + 10 * static_cast<int>(k)));
    // The frame went with the screen, and nothing of the scene is left round the panel.
    for (const auto& [x, y] : {std::pair{2, 2}, std::pair{11, 11}, std::pair{150, 40},
                               std::pair{150, 160}, std::pair{316, 196}})
      EXPECT_EQ(screen.Point(x, y), 0) << x << "," << y;
  }
  // Every pause of the opening in milliseconds as the game asks for them (the delay runs 54.9 ms
  // a tick where the game counts 54): the first caption, the three cells up the room, the second
  // caption, the three cells down from the gate, Elise's two, the last caption.
  const std::vector<int> asked = {2500, 50, 50, 50, 4000, 50, 50, 50, 50, 50, 2500};
  ASSERT_EQ(Backend().Waits().size(), asked.size());
  for (size_t i = 0; i < asked.size(); ++i)
    EXPECT_NEAR(Backend().Waits()[i], asked[i] * 54.9254 / 54, 0.001) << i;
  // Nine cells walked, one pixel a frame.
  EXPECT_EQ(Backend().RetraceWaits(), 9 * 30);
}

TEST_F(StoryTest, TheRoomComesOutOfBlackAndTheGateGoesBackToIt) {
  ASSERT_EQ(Run(Enters(kOpeningPages)), 1);
  const std::vector<int>& reds = Backend().reds;
  ASSERT_EQ(reds.size(), 2u * 64);
  // The palette was black until the fade in, which ends on "Game.Pal"; the fade out ends on black.
  EXPECT_EQ(reds.front(), 1);
  EXPECT_EQ(reds[63], kPaletteValue);
  EXPECT_EQ(reds[64], kPaletteValue - 1);
  EXPECT_EQ(reds.back(), 0);
  // The room was drawn unseen: it stood on the screen before the first frame of the fade.
  ASSERT_TRUE(Backend().firstFrame);
  EXPECT_EQ(Backend().firstFrame->Point(101, 41), TileColour(64));
  EXPECT_EQ(Backend().firstFrame->Point(250, 150), TileColour(kRoomTile));
}

TEST_F(StoryTest, AMissingOrShortFileStopsTheStory) {
  struct Case {
    const char* file;
    const char* content;  // null: the file is missing
    const char* error;
    bool requestWritten;
  };
  const Case cases[] = {
      {"Daithen1.MAP", nullptr, "File not found", false},
      {"Doctor.TXT", nullptr, "File not found", false},
      {"L1.SPR", nullptr, "File not found", false},
      {"Daithen7.MAP", nullptr, "File not found", false},
      {"Elise.MSK", nullptr, "File not found", false},
      {"Elise.TXT", "\"Elise 1.1\",\"Elise 1.2\"\r\n", "Input past end of file", false},
      // The last step but one: the request is on disk when the castle program is not found.
      {"Home.gam", nullptr, "File not found", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string old = Read(c.file);
    std::filesystem::remove(folder.Path() / c.file);
    if (c.content) Write(c.file, c.content);
    // The pages there are, and the key the fatal message waits for.
    EXPECT_EQ(Run(Enters(kOpeningPages + 1)), 1);
    EXPECT_NE(TextScreen().find(std::string(c.error) + " in module STORY"), std::string::npos)
        << TextScreen();
    EXPECT_EQ(Programs(), std::vector<std::string>{"Story.gam"});
    EXPECT_EQ(Read("TownName.Dat"),
              c.requestWritten ? "\"Fasdar\",\"Daithen\"\r\n" : "\"Frostby\"\r\n");
    Write(c.file, old);
    Write("TownName.Dat", "\"Frostby\"\r\n");
  }
}

}  // namespace
}  // namespace story_test
