// Whose opening it is: a game led by anyone but the hero ends at once and writes nothing; the
// hero's plays through to the hand-over to his castle, with the castle's PlaceRequest written and
// the slot untouched.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/story/story_fixture.h"

namespace story_test {
namespace {

TEST_F(StoryTest, AGameNotLedByTheHeroEndsAtOnceAndWritesNothing) {
  struct Case {
    const char* why;
    const char* firstName;  // character 1's name in the table
    std::array<int16_t, 6> party;
  };
  const Case cases[] = {
      {"another character leads", "Daithen", {2, 0, 0, 0, 0, 0}},
      {"the hero is in the party, not its leader", "Daithen", {3, 1, 0, 0, 0, 0}},
      {"the name differs in case", "DAITHEN", {1, 0, 0, 0, 0, 0}},
      {"the name is a part of the hero's", "Daith", {1, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    WriteCharacterTable(c.firstName);
    WriteSlot(c.party);
    const auto before = Files();
    EXPECT_EQ(Run(Enters(1)), 0);
    EXPECT_EQ(Programs(), std::vector<std::string>{"Story.gam"});
    EXPECT_FALSE(Backend().ScriptUsedUp());  // no page waited for its key
    EXPECT_EQ(Files(), before);
  }
}

TEST_F(StoryTest, TheHerosOpeningWritesHisCastleAndStartsTheCastleProgram) {
  struct Case {
    const char* why;
    const char* firstName;
    bool requestOnDisk;
  };
  const Case cases[] = {
      {"the hero", "Daithen", true},
      {"his name padded with blanks in the table", "Daithen  ", true},
      // The request is written whole: one that is missing is created, not a stop.
      {"no PlaceRequest in the folder yet", "Daithen", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    WriteCharacterTable(c.firstName);
    Write("TownName.Dat", "\"Frostby\"\r\n");
    if (!c.requestOnDisk) std::filesystem::remove(folder.Path() / "TownName.Dat");
    auto expected = Files();
    expected["TownName.Dat"] = "\"Fasdar\",\"Daithen\"\r\n";
    EXPECT_EQ(Run(Enters(kOpeningPages)), 1);  // the castle program is left out of the fixture
    EXPECT_TRUE(Backend().ScriptUsedUp());
    EXPECT_EQ(Programs(), (std::vector<std::string>{"Story.gam", "Home.GAM"}));
    EXPECT_EQ(Files(), expected);
  }
}

}  // namespace
}  // namespace story_test
