#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/screen_text.h"
#include "tests/title/title_fixture.h"
#include "title/title.h"

namespace {

using testing_support::ShowsText;
using title_test::CharacterName;
using title_test::FigureColour;
using title_test::TitleTest;

const std::vector<std::string> kWorldStarted = {"GAME", "Zorv.GAM"};
const std::vector<std::string> kNothingStarted = {"GAME"};

TEST_F(TitleTest, ContinueRefusesEmptySlotsKeepingTheEntry) {
  WriteSlot(1, 0);
  WriteSlot(3, 4);
  auto expected = Files();
  expected["clip.brd"] = "3\r\n";
  // CONTINUE; Enter on slot 1 and on slot 2 is refused; the entry stays, so one Down reaches 3.
  EXPECT_EQ(RunGame("enter enter down enter  enter  down enter  down enter"), 1);
  EXPECT_EQ(Backend().ProgramsStarted(), kWorldStarted);
  EXPECT_EQ(Files(), expected);
}

struct MenuRun {
  const char* keys;  // after the two opening pictures
  int exitCode;
  std::vector<std::string> programs;
  const char* slotInPlay;  // "clip.brd" afterwards
};

void PrintTo(const MenuRun& run, std::ostream* out) {
  *out << '"' << run.keys << '"';
}

class SlotMenuRuns : public TitleTest, public ::testing::WithParamInterface<MenuRun> {};

TEST_P(SlotMenuRuns, WrapAndCancelBackToTheTitleWithBeginGameSelected) {
  WriteSlot(1, 2);
  folder.Write("clip.brd", "3\r\n");
  const MenuRun& run = GetParam();
  // Up, Enter on the title chooses QUIT GAME only when BEGIN GAME was selected; a key ends it.
  EXPECT_EQ(RunGame(std::string("enter enter ") + run.keys), run.exitCode);
  EXPECT_EQ(Backend().ProgramsStarted(), run.programs);
  EXPECT_EQ(folder.ReadBack("clip.brd"), run.slotInPlay);
  if (run.exitCode == 0) {
    EXPECT_EQ(Machine().Text().Contents(), "Zorv Dravimor\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    SlotScreens, SlotMenuRuns,
    ::testing::Values(
        // Down on CANCEL selects GAME 1 again.
        MenuRun{"down enter  down down down down enter", 1, kWorldStarted, "1\r\n"},
        // GAME 2 is empty: refused, and the run ends on the continue screen.
        MenuRun{"down enter  down down down down down enter", 3, kNothingStarted, "3\r\n"},
        // Up on GAME 1 selects CANCEL, on each screen.
        MenuRun{"down enter  up enter  up enter enter", 0, kNothingStarted, "3\r\n"},
        MenuRun{"down down enter  up enter  up enter enter", 0, kNothingStarted, "3\r\n"},
        MenuRun{"enter enter  up enter  up enter enter", 0, kNothingStarted, "3\r\n"},
        // Alt+F1 and Alt+F9 give the lower-case letters of Up and Down: they act as those keys.
        MenuRun{"down enter  ext:104 enter  ext:104 enter enter", 0, kNothingStarted, "3\r\n"},
        MenuRun{"ext:112 enter  ext:112 ext:112 ext:112 ext:112 enter", 1, kWorldStarted,
                "1\r\n"}));

TEST_F(TitleTest, DeleteWritesTheEmptyPartyLineAndLeavesEveryOtherFile) {
  WriteSlot(1, 1);
  WriteSlot(2, 2);
  WriteSlot(3, 3);
  auto expected = Files();
  expected["Game2.SAV"] = "0,0,0,0,0,0\r\n";
  title::Title& t = Prepare("down enter");
  Runs([&] { title::DeleteGame(t); });  // ends at the key that closes the screen
  EXPECT_EQ(Files(), expected);
  // The panel shown again has the slot empty and the others as they were.
  EXPECT_TRUE(ShowsText(Screen(), "--------EMPTY--------", 91, 83, 150));
  EXPECT_TRUE(ShowsText(Screen(), CharacterName(1), 125, 43, 150));
  EXPECT_TRUE(ShowsText(Screen(), CharacterName(3), 125, 103, 150));
}

TEST_F(TitleTest, DeleteOnCancelWritesNothing) {
  WriteSlot(2, 2);
  const auto before = Files();
  title::Title& t = Prepare("up enter");
  title::DeleteGame(t);
  EXPECT_EQ(Files(), before);
}

struct Summary {
  int leader;
  bool empty;
};

void PrintTo(const Summary& summary, std::ostream* out) {
  *out << "leader " << summary.leader;
}

class SlotSummaries : public TitleTest, public ::testing::WithParamInterface<Summary> {};

TEST_P(SlotSummaries, ShowTheLeadersCurrentValuesOrEmpty) {
  const Summary& summary = GetParam();
  WriteSlot(2, summary.leader, 17, -4, 3, 1234);
  title::Title& t = Prepare("");
  title::DrawSlotSummary(t, 2);
  const int y0 = 73;
  EXPECT_EQ(ShowsText(Screen(), "--------EMPTY--------", 91, y0 + 10, 150), summary.empty);
  if (summary.empty) return;
  EXPECT_EQ(Screen().Point(86 + 15, y0 - 3 + 15), FigureColour(summary.leader));
  // The name keeps the blanks of its 8-character field; HP and AP are the current values.
  std::string name = CharacterName(summary.leader);
  name.resize(8, ' ');
  EXPECT_TRUE(ShowsText(Screen(), name, 125, y0, 150));
  EXPECT_TRUE(ShowsText(Screen(), "HP:17", 125, y0 + 9, 150));
  EXPECT_TRUE(ShowsText(Screen(), "AP:-4", 125, y0 + 18, 150));
  EXPECT_TRUE(ShowsText(Screen(), "LV:3", 185, y0 + 9, 150));
  EXPECT_TRUE(ShowsText(Screen(), "EXP:1234", 185, y0 + 18, 150));
}

INSTANTIATE_TEST_SUITE_P(SlotScreens, SlotSummaries,
                         ::testing::Values(Summary{0, true}, Summary{2, false},
                                           Summary{17, false}));

TEST_F(TitleTest, ASlotLedByANumberOutsideTheTableStopsTheProgram) {
  for (int leader : {18, -1}) {
    WriteSlot(2, leader, 17, -4, 3, 1234);
    EXPECT_EQ(RunGame("enter enter down enter"), 1) << leader;
    EXPECT_TRUE(Machine().Text().Contents().starts_with("Subscript out of range in module GAME"))
        << leader;
  }
}

TEST_F(TitleTest, AMissingSlotFileStopsTheProgram) {
  std::filesystem::remove(folder.Path() / "Game3.SAV");
  EXPECT_EQ(RunGame("enter enter down enter"), 1);
  EXPECT_EQ(Backend().ProgramsStarted(), kNothingStarted);
  EXPECT_TRUE(Machine().Text().Contents().starts_with("File not found in module GAME at address"));
}

}  // namespace
