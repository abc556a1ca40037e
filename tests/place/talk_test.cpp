/*
 * Checks what a person in a place says: the label, the completed first line, the choice of a page
 * and the panel on the screen. The first tests call the text functions directly. TalkTest writes a
 * speech file, sets up a place with Talking and runs Talk on it, with or without a key in the
 * script. The page depends on the machine's clock, so a test that needs its number works it out
 * just before the talk.
 */
#include "place/talk.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/cell_grid.h"
#include "common/party_pictures.h"
#include "common/random.h"
#include "common/text_record.h"
#include "place/place_screen.h"
#include "tests/place/place_fixture.h"
#include "tests/support/error_text.h"

namespace place_test {
namespace {

using place::TalkForm;

TEST(Talk, EachFormLabelsOnlyItsOwnPeople) {
  struct Case {
    const char* kind;
    const char* town;
    const char* castle;
  };
  // Kinds are compared with their case: "Guard" has a label in the castle, while "guard" has none
  // in either form.
  const Case cases[] = {
      {"Hospital", "NURSE", "NURSE"},
      {"Talk", "VILLAGER", "VILLAGER"},
      {"Church", "VILLAGER", "VILLAGER"},
      {"Store", "WORKER", ""},
      {"King", "", "KING"},
      {"Peasant", "", "PEASANT"},
      {"Castle", "", "SERVANT"},
      {"Guard", "", "GUARD"},
      {"guard", "", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(place::SpeakerLabel(TalkForm::Town, c.kind), c.town);
    EXPECT_EQ(place::SpeakerLabel(TalkForm::Castle, c.kind), c.castle);
  }
}

TEST(Talk, OnlyAWholeFirstLineOfTheTableIsCompleted) {
  struct Case {
    const char* first;
    const char* town;
    const char* castle;
  };
  // The match includes the final blank, so "You must be" without it stays as it is. "People like "
  // is completed in the castle's form alone, and without a full stop.
  const Case cases[] = {
      {"You must be ", "You must be Daithen.", "You must be Daithen."},
      {"Welcome to ", "Welcome to Fasdar.", "Welcome to Fasdar."},
      {"People like ", "People like ", "People like Daithen"},
      {"You must be brave.", "You must be brave.", "You must be brave."},
      {"You must be", "You must be", "You must be"},
      {"welcome to ", "welcome to ", "welcome to "},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    // The name as the character table holds it, filled up to eight characters.
    EXPECT_EQ(place::CompletedFirstLine(TalkForm::Town, c.first, "Daithen ", "Fasdar"), c.town);
    EXPECT_EQ(place::CompletedFirstLine(TalkForm::Castle, c.first, "Daithen ", "Fasdar"), c.castle);
  }
}

class TalkTest : public PlaceTest {
 protected:
  // A SpeechFile of eight pages: each begins with the given first line, then "page <k>".
  void WriteSpeech(std::string_view name, std::string_view first) {
    // A page is five strings. The second carries the page's number, which lets a test see on the
    // screen which page was chosen.
    common::RecordWriter out;
    for (int k = 1; k <= 8; ++k)
      out.Str(first)
          .EndLine()
          .Str("page " + std::to_string(k))
          .EndLine()
          .Str("")
          .EndLine()
          .Str("")
          .EndLine()
          .Str("last line")
          .EndLine();
    Write(name, out.Text());
  }
  // A place of the form on a screen of grass with the walker on cell 44, about to talk.
  TestPlace& Talking(place::PlaceForm form, std::string_view kind, std::string_view keys) {
    // The map must be on disk before LoadPlaceScreen reads it, and the walker is placed after the
    // screen has been loaded. SpeechPrefix is left for the test to set.
    WriteMap("Testburg.MAP", ScreenOf(1));
    TestPlace& p = Start(keys, form);
    p.CurrentMapFile = "Testburg.MAP";
    place::LoadPlaceScreen(p, p.CurrentMapFile);
    p.Walker = {0, 44, common::CellX(44), common::CellY(44)};
    common::PlaceWalker(p, p.Walker);
    p.SpeechKind = kind;
    return p;
  }
  // The page the talk will show: the same clock reseeds a fresh generator.
  int16_t PageDrawnNow() {
    // This foretells the page only if the machine's clock does not move between this call and the
    // talk; a later tick would give another seed.
    common::Random r;
    r.Reseed(Machine().Timer());
    return static_cast<int16_t>(r.Choose(8));
  }
};

TEST(TalkPages, EveryPageOfTheFirstEightAndNoOtherIsChosen) {
  testing_support::TempGameFolder folder;
  platform::HeadlessBackend backend(platform::HeadlessOptions{});
  platform::Machine machine(backend, folder.Path());
  common::Module m(machine, "HOME");
  std::set<int16_t> pages;
  // Page choice needs no game files, so an empty folder will do. Without the wait the generator
  // would be reseeded from the same clock reading and repeat its page. The 400 waits move the
  // machine's clock on by 22,000 ms.
  for (int i = 0; i < 400; ++i) {
    pages.insert(place::ChooseSpeechPage(m));
    machine.Wait(55);  // the next tick of the clock
  }
  EXPECT_EQ(pages, (std::set<int16_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(TalkTest, TheCastleShowsTheChosenPageFromTheLeadersFileUnderItsLabel) {
  // The castle puts the prefix before the kind, "N" + "Guard", to name the file.
  WriteSpeech("NGuard.TXT", "Welcome to ");
  TestPlace& p = Talking(place::kHomeForm, "Guard", "");
  p.SpeechPrefix = "N";
  const int16_t page = PageDrawnNow();
  // The script has no key to end the talk, so Runs gives false and the panel is still there to be
  // examined.
  EXPECT_FALSE(Runs([&] { place::Talk(p); }));
  // The walker is in the lower half of the screen: the panel is at the top.
  EXPECT_EQ(p.PanelTop, 10);
  EXPECT_TRUE(ShowsText("GUARD:Welcome to Testburg.", 12, 12));
  // Lines are ten pixels apart: the first is at 12, the second at 22 and the fifth at 12 + 4 * 10
  // = 52.
  EXPECT_TRUE(ShowsText("page " + std::to_string(page), 12, 22));
  EXPECT_TRUE(ShowsText("last line", 12, 52));
}

TEST_F(TalkTest, TheTownReadsThePlainFileAndLeavesACastleKindUnlabelled) {
  // No "NGuard.TXT" is written here, so a talk that used the prefix would stop for want of its
  // file. The missing label leaves the bare colon in front of the line.
  WriteSpeech("Guard.TXT", "People like ");
  TestPlace& p = Talking(place::kTownForm, "Guard", "");
  p.SpeechPrefix = "N";  // the town's talk never puts a prefix before the kind
  EXPECT_FALSE(Runs([&] { place::Talk(p); }));
  EXPECT_TRUE(ShowsText(":People like ", 12, 12));
  EXPECT_FALSE(ShowsText(":People like N", 12, 12));
}

TEST_F(TalkTest, AfterTheKeyTheNameTheScreenAndTheWalkerAreDrawnAgain) {
  WriteSpeech("Talk.TXT", "You must be ");
  WriteMap("GHouse.Map", ScreenOf(41));
  TestPlace& p = Talking(place::kTownForm, "Talk", "enter");
  // The map is changed after the grass has been drawn. Redrawing must therefore load the current
  // map and show colour 141; putting the old pixels back would show the grass's 101.
  p.CurrentMapFile = "GHouse.Map";
  EXPECT_TRUE(Runs([&] { place::Talk(p); }));
  EXPECT_EQ(Screen().Point(20, 150), TileColour(41));  // the panel is gone
  EXPECT_EQ(CellColour(44), kFrontColour);
  EXPECT_TRUE(ShowsText("Testburg", 130, 1, 30));
  EXPECT_EQ(p.Walker.cell, 44);
}

TEST_F(TalkTest, AMissingOrShortSpeechFileStopsTheProgram) {
  TestPlace& missing = Talking(place::kTownForm, "Church", "");
  EXPECT_EQ(testing_support::ErrorOf([&] { place::Talk(missing); }), "File not found");
  Write("Church.TXT", "\"Only one line\"\r\n");
  // This start destroys the place behind the first reference, which is why that one is used up
  // before. The file holds one string, and even page 1 needs five, so the error comes whichever
  // page is chosen.
  TestPlace& shortFile = Talking(place::kTownForm, "Church", "");
  EXPECT_EQ(testing_support::ErrorOf([&] { place::Talk(shortFile); }), "Input past end of file");
}

}  // namespace
}  // namespace place_test
