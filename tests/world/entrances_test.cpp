/*
 * Checks what happens on town, harbour and castle tiles: the question, the fare, the saved files
 * and the program started next. Most tests write a slot and the records for kEntrance, then call
 * the routine directly through RunHere to examine the World, or through RunAsWorld to see the
 * programs started. To tell which save files a routine wrote, WriteSlotByHand strips their
 * carriage returns and Rewritten looks for them again. The last test covers common::FindHomeManor,
 * which moves the party without a walk.
 */
#include "world/entrances.h"

#include <gtest/gtest.h>

#include "common/save_slot_files.h"
#include "tests/world/world_fixture.h"

namespace world_test {
namespace {

using Programs = std::vector<std::string>;

// The walker stands on the entrance tile of sector 30, cell 44 (row 4: the panel goes on top).
const common::Position kEntrance = At(30, 44);
// Cell 57 is row 5, column 7, so its corner is x = 220, y = 160; the slot line after sailing shows
// these numbers.
const common::Position kPort = At(31, 57);

class EntrancesTest : public WorldTest {
 protected:
  EntrancesTest() {
    // Tile 35 is a town. The harbour and castle tests can keep it, because they call their routine
    // directly and do not let the tile choose it.
    WriteSector(30, ScreenOf(1, {{44, 35}}));
    WriteTowns({{At(12, 3), "Lorn"}, {kEntrance, "Fasdar"}});
    Write("TownName.Dat", "\"old\"\r\n");
  }
  // The slot files as a player's earlier run left them, in a form the game itself never writes
  // (bare line feeds), so a test sees which of them were rewritten.
  void WriteSlotByHand(const std::vector<Member>& party, common::Position at) {
    WriteSlot(party, at);
    for (std::string name : {"Game1.SAV", "Item1.SAV", "Stem11.SAV", "Stem21.SAV", "Stem31.SAV"}) {
      std::string text = Read(name);
      // Erasing the carriage return leaves the line feed at the same index, so the search can go
      // on from there without skipping anything.
      for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
      // Smaller parties lack some of these files, and writing them here would create members'
      // files that the slot does not have.
      if (Has(name)) Write(name, text);
    }
  }
  // Only tells something after WriteSlotByHand, and only for files whose new text holds at least
  // one line end.
  bool Rewritten(std::string_view name) { return Read(name).find("\r\n") != std::string::npos; }
  std::string SlotPosition() {
    const std::string slot = Read("Game1.SAV");
    // Skips the first line and its end: two characters if the game rewrote the slot, one if it
    // still has the bare line feed.
    return slot.substr(slot.find_first_of("\r\n") + (Rewritten("Game1.SAV") ? 2 : 1));
  }
  // Runs the routine on the World, returning when it returns or the script is used up.
  template <typename Routine>
  world::World& RunHere(std::string_view keys, Routine routine) {
    world::World& w = Start(keys);
    PrepareWalk(w);
    // The walk normally shows the walker before an entrance is reached; here the routine is called
    // alone, so this has to be done first.
    common::PlaceWalker(w, w.WorldPosition);
    Runs([&] { routine(w); });
    return w;
  }
};

TEST_F(EntrancesTest, EnteringATownSavesEverythingWritesItsNameAndStartsTheTownProgram) {
  WriteSlotByHand({{1}, {2}}, kEntrance);
  EXPECT_EQ(RunAsWorld(&RoutineAtSlotPosition<world::EnterTown>, "enter"),
            1);  // left out of the fixture
  EXPECT_EQ(Backend().ProgramsStarted(), (Programs{"Zorv.GAM", "Town.GAM"}));
  EXPECT_EQ(Read("TownName.Dat"), "\"Fasdar\"\r\n");
  EXPECT_EQ(SlotPosition(), "30,44,130,130\r\n");
  for (std::string_view name : {"Game1.SAV", "Item1.SAV", "Stem11.SAV", "Stem21.SAV"})
    EXPECT_TRUE(Rewritten(name)) << name;
}

TEST_F(EntrancesTest, EitherArrowTogglesTheAnswerAndEnterTakesIt) {
  const std::pair<const char*, bool> cases[] = {
      {"enter", true},       {"down enter", false},   {"up enter", false},
      {"up up enter", true}, {"down up enter", true}, {"down down down enter", false},
  };
  // There are two answers and either arrow switches between them, so only the parity counts: three
  // downs end on "Don't enter.", two ups are back on "Enter."
  for (const auto& [keys, enters] : cases) {
    SCOPED_TRACE(keys);
    // Written anew for each case, since an accepted entrance rewrites these files and would spoil
    // the next check.
    WriteSlotByHand({{1}}, kEntrance);
    Write("TownName.Dat", "\"old\"\r\n");
    RunAsWorld(&RoutineAtSlotPosition<world::EnterTown>, keys);
    // Zorv.GAM itself counts as started, so a declined entrance still leaves one entry.
    EXPECT_EQ(Backend().ProgramsStarted().size(), enters ? 2u : 1u);
    EXPECT_EQ(Rewritten("Game1.SAV"), enters);
    EXPECT_EQ(Read("TownName.Dat"), enters ? "\"Fasdar\"\r\n" : "\"old\"\r\n");
  }
}

TEST_F(EntrancesTest, TheQuestionShowsItsLinesAndTheChosenAnswerHighlighted) {
  WriteSlot({{1}}, kEntrance);
  world::World& w = RunHere("down", world::EnterTown);
  EXPECT_EQ(w.PanelTop, 10);
  EXPECT_TRUE(PanelLine(w, 0, "This is the town of Fasdar."));
  EXPECT_TRUE(PanelLine(w, 1, "Do you wish to enter?"));
  // Colour 30 marks the chosen answer and 190 the other. The single "down" has moved the choice to
  // the second one.
  EXPECT_TRUE(PanelLine(w, 2, "Enter.", 190));
  EXPECT_TRUE(PanelLine(w, 3, "Don't enter.", 30));
}

// Three members cost 75, so 75 gold is just enough and 74 is refused; a party of one sails for 25.
TEST_F(EntrancesTest, HarbourFareIsTwentyFiveGoldAMemberAndTheLeaderPaysIt) {
  struct Case {
    std::vector<Member> party;
    int32_t gold;
    bool sails;
  };
  const Case cases[] = {
      {{{1}, {2}, {3}}, 75, true},
      {{{1}, {2}, {3}}, 74, false},
      {{{1}}, 25, true},
      {{{1}, {2}, {3}}, 1000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.party.size()) + " members, " + std::to_string(c.gold));
    std::vector<Member> party = c.party;
    // Only the leader's purse is set for the case, as the fare is taken from it alone.
    party[0].gold = c.gold;
    WriteSlotByHand(party, kEntrance);
    WriteHarbours({{"E", kEntrance, kPort, "Port Elm"}});
    world::World& w = RunHere("enter text:x", world::EnterHarbour);
    const int32_t fare = 25 * static_cast<int32_t>(c.party.size());
    if (c.sails) {
      EXPECT_EQ(w.WorldPosition, kPort);
      EXPECT_EQ(SlotPosition(), "31,57,220,160\r\n");
      // Loads the leader again so that the gold checked is what was saved: with 1000 gold and
      // three members, 925.
      common::LoadMember(w, 1);
      EXPECT_EQ(w.LoadedMember.Gold, c.gold - fare);
      // The harbour's picture with the boat over it, where the walker stood.
      EXPECT_EQ(Screen().Point(kEntrance.x + 1, kEntrance.y + 1), 61);
      // The corner point above shows the harbour picture, colour 61, and this middle point shows
      // the boat figure, colour 60, drawn over it.
      EXPECT_EQ(Screen().Point(kEntrance.x + 15, kEntrance.y + 15), 60);
      // Only the slot and the leader are written.
      EXPECT_FALSE(Rewritten("Item1.SAV"));
      if (c.party.size() > 1) {
        EXPECT_FALSE(Rewritten("Stem21.SAV"));
      }
    } else {
      EXPECT_TRUE(PanelLine(w, 0, "You don't have enough gold!"));
      EXPECT_EQ(w.WorldPosition, kEntrance);
      // A refusal must leave the disk alone too: neither the position nor the leader's gold is
      // saved.
      EXPECT_FALSE(Rewritten("Game1.SAV"));
      EXPECT_FALSE(Rewritten("Stem11.SAV"));
    }
  }
}

TEST_F(EntrancesTest, HarbourQuestionNamesTheDestinationAndTheFare) {
  WriteSlot({{1}, {2}, {3}}, kEntrance);
  WriteHarbours({{"E", kEntrance, kPort, "Port Elm"}});
  world::World& w = RunHere("", world::EnterHarbour);
  EXPECT_TRUE(PanelLine(w, 0, "This harbour goes to Port Elm."));
  EXPECT_TRUE(PanelLine(w, 1, "It costs 75 Gold. Do you wish to go?"));
}

TEST_F(EntrancesTest, HarbourSailsNowhereOutsideTheWorldAndTakesNoFare) {
  WriteSlotByHand({{1}}, kEntrance);
  // Sector 0 lies before the first sector of the world, so the trip is refused even though it was
  // accepted and could be paid.
  WriteHarbours({{"E", kEntrance, {0, 0, 10, 190}, "Nowhere"}});
  world::World& w = RunHere("enter", world::EnterHarbour);
  EXPECT_EQ(w.WorldPosition, kEntrance);
  // Shows that the enter key was taken, so the refusal came after the question and not because it
  // never appeared.
  EXPECT_TRUE(Backend().ScriptUsedUp());
  EXPECT_FALSE(Rewritten("Game1.SAV"));
  EXPECT_FALSE(Rewritten("Stem11.SAV"));
}

TEST_F(EntrancesTest, TheLeadersOwnCastleStartsTheHomeCastleProgram) {
  WriteSlotByHand({{1}, {3}}, kEntrance);
  // The first record's owner, 3, is in the party as well, but its tile is elsewhere. The record is
  // picked by position, and its owner 1 is the leader.
  WriteManors({{At(12, 3), "Ruin Hall", 3, "Ruin"}, {kEntrance, "Fasdar", 1, "Daithen"}});
  EXPECT_EQ(RunAsWorld(&RoutineAtSlotPosition<world::EnterManor>, "enter"), 1);
  EXPECT_EQ(Backend().ProgramsStarted(), (Programs{"Zorv.GAM", "Home.GAM"}));
  EXPECT_EQ(Read("TownName.Dat"), "\"Fasdar\",\"Daithen\"\r\n");
  EXPECT_EQ(SlotPosition(), "30,44,130,130\r\n");
}

TEST_F(EntrancesTest, AnotherCastleOnlyGetsAMessageAfterTheSlotIsSaved) {
  // Owner 3 is in the party without leading it, so the castle is named as that member's home;
  // owner 9 is not in the party.
  const std::pair<int16_t, std::vector<std::string>> cases[] = {
      // The name field keeps its blanks up to eight characters.
      {3, {"This is Shiera  's home."}},
      {9, {"This castle doesn't belong to", "anyone in our party."}},
  };
  for (const auto& [owner, lines] : cases) {
    SCOPED_TRACE(owner);
    WriteSlotByHand({{1}, {2}, {3}}, kEntrance);
    WriteManors({{kEntrance, "Brae", owner, "Brae"}});
    world::World& w = RunHere("enter", world::EnterManor);
    EXPECT_EQ(w.PanelTop, 10);
    for (size_t i = 0; i < lines.size(); ++i)
      EXPECT_TRUE(PanelLine(w, static_cast<int>(i), lines[i]));
    EXPECT_EQ(w.WorldPosition, kEntrance);
    EXPECT_TRUE(Rewritten("Game1.SAV"));
    // This is the third member's file, so the save reached the last of the party and not just the
    // leader.
    EXPECT_TRUE(Rewritten("Stem31.SAV"));
    EXPECT_EQ(Read("TownName.Dat"), "\"Brae\",\"Brae\"\r\n");
  }
}

TEST_F(EntrancesTest, FindHomeManorPutsThePartyOnTheLeadersCastle) {
  // Character 3 leads. The castle of character 1 stands first in the file and must be passed over,
  // and of the two castles owned by 3 the earlier record wins.
  WriteSlot({{3}, {1}}, kEntrance);
  WriteManors({{At(12, 3), "Fasdar", 1, "Daithen"},
               {At(40, 22), "Ruin Hall", 3, "Ruin"},
               {At(41, 22), "Second Hall", 3, "Second"}});
  world::World& w = Start("");
  common::LoadGame(w);
  common::FindHomeManor(w);
  EXPECT_EQ(w.WorldPosition, At(40, 22));
  EXPECT_EQ(SlotPosition(), "40,22,70,70\r\n");
  EXPECT_EQ(Read("TownName.Dat"), "\"Ruin Hall\",\"Ruin\"\r\n");

  // A leader with no castle of its own: nothing moves and nothing is written.
  WriteSlot({{5}}, kEntrance);
  Write("TownName.Dat", "\"old\"\r\n");
  const std::string slot = Read("Game1.SAV");
  // The World still holds the earlier party, so the new slot has to be loaded before the search is
  // repeated.
  common::LoadGame(w);
  common::FindHomeManor(w);
  EXPECT_EQ(w.WorldPosition, kEntrance);
  EXPECT_EQ(Read("Game1.SAV"), slot);
  EXPECT_EQ(Read("TownName.Dat"), "\"old\"\r\n");
}

}  // namespace
}  // namespace world_test
