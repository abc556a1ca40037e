#include "party/party_menu.h"

#include <gtest/gtest.h>

#include "common/character_table.h"
#include "common/save_slot_files.h"
#include "tests/common/game_fixture.h"
#include "tests/party/party_fixture.h"

namespace party_test {
namespace {

using party::PartyMenuForm;

class PartyMenuTest : public PartyTest {};

TEST_F(PartyMenuTest, EntriesWrapAtBothEndsAndOnlyUpAndDownMove) {
  struct Case {
    PartyMenuForm form;
    const char* keys;
    int16_t cancel;
  };
  // Every script ends on CANCEL, where the menu returns.
  const Case cases[] = {
      {PartyMenuForm::World(battle), "up enter", 5},
      {PartyMenuForm::World(battle), "down down down down down enter", 5},
      {PartyMenuForm::World(battle), "down down down down down down up enter", 5},
      {PartyMenuForm::World(battle), "ext:104 enter", 5},  // 0 + "h" acts as Up
      {PartyMenuForm::World(battle), "left right text:q up enter", 5},
      {PartyMenuForm::Town(), "up enter", 4},
      {PartyMenuForm::Dungeon(battle), "down down down down enter", 4},
      {PartyMenuForm::Home(), "down down down down down up enter", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    common::Module& m = Start(c.keys);
    party::PartyMenu(m, c.form);
    EXPECT_EQ(m.MenuChoice, c.cancel);
    EXPECT_EQ(c.form.CancelEntry(), c.cancel);
    EXPECT_TRUE(Backend().ScriptUsedUp());
  }
}

TEST_F(PartyMenuTest, TheWorldFormOffersTheMapAndThePlaceFormDoesNot) {
  struct Case {
    PartyMenuForm form;
    std::vector<std::pair<const char*, int>> entries;
  };
  const Case cases[] = {
      {PartyMenuForm::World(battle),
       {{"STATUS", 41},
        {"ITEMS", 51},
        {"ABILITIES", 61},
        {"VIEW MAP", 71},
        {"SAVE&QUIT", 81},
        {"CANCEL", 91}}},
      {PartyMenuForm::Town(),
       {{"STATUS", 45}, {"ITEMS", 55}, {"ABILITIES", 65}, {"SAVE&QUIT", 75}, {"CANCEL", 85}}},
  };
  for (const Case& c : cases) {
    common::Module& m = Start("up enter");
    party::PartyMenu(m, c.form);
    for (size_t i = 0; i < c.entries.size(); ++i) {
      const auto& [text, y] = c.entries[i];
      SCOPED_TRACE(text);
      const bool chosen = i + 1 == c.entries.size();
      EXPECT_TRUE(ShowsText(text, 120, y, chosen ? 30 : 190));
    }
    // The panel: six tiles in an outline.
    EXPECT_EQ(Screen().Point(115, 70), 155);
    EXPECT_EQ(Screen().Point(200, 95), kMenuTile);
  }
}

// A place program at its menu: the slot read, the walker moved on from where the SlotFile has it,
// and the menu opened.
template <bool World>
void MenuAfterAStep(platform::Machine& machine) {
  common::Module m(machine, "ZORV");
  battle::BattleState battle;
  common::LoadCharacterTable(m);
  common::LoadItems(m);
  common::LoadGame(m);
  m.WorldPosition = {22, 14, 130, 40};
  party::PartyMenu(m, World ? PartyMenuForm::World(battle) : PartyMenuForm::Town());
}

// The rewrites of SAVE&QUIT and VIEW MAP: the leader with the slot and the items, then the slot
// for each further party slot with the member's file when the slot is used.
const std::vector<std::string> kPartySaved = {"Game1.SAV", "Stem11.SAV", "Game1.SAV", "Item1.SAV",
                                              "Game1.SAV", "Stem21.SAV", "Game1.SAV", "Game1.SAV",
                                              "Game1.SAV", "Game1.SAV"};

TEST_F(PartyMenuTest, SaveAndQuitSavesThePartyAndEndsTheGameOnAnEmptyTextScreen) {
  WriteParty({{1, 40}, {2, 0}});
  const std::string leader = Read(MemberFile(1)), second = Read(MemberFile(2));
  fixture::RewriteLog rewrites(folder.Path());
  EXPECT_EQ(RunAsProgram(&MenuAfterAStep<false>, "up up enter"), 0);
  EXPECT_EQ(rewrites.Take(), kPartySaved);
  EXPECT_EQ(Read("Game1.SAV"), "1,2,0,0,0,0\r\n22,14,130,40\r\n");
  EXPECT_EQ(Read(MemberFile(1)), leader);
  EXPECT_EQ(Read(MemberFile(2)), second);
  EXPECT_EQ(Machine().Mode(), platform::ScreenMode::Text);
  EXPECT_EQ(Machine().Text().Contents(), "");
  EXPECT_EQ(Backend().ProgramsStarted(), std::vector<std::string>{"Zorv.GAM"});
}

TEST_F(PartyMenuTest, ViewMapSavesThePartyAndStartsTheMapViewer) {
  WriteParty({{1, 40}, {2, 0}});
  fixture::RewriteLog rewrites(folder.Path());
  // Map.GAM is left out of this run, so the run ends there.
  EXPECT_EQ(RunAsProgram(&MenuAfterAStep<true>, "down down down enter"), 1);
  EXPECT_EQ(rewrites.Take(), kPartySaved);
  EXPECT_EQ(Read("Game1.SAV"), "1,2,0,0,0,0\r\n22,14,130,40\r\n");
  EXPECT_EQ(Backend().ProgramsStarted(), (std::vector<std::string>{"Zorv.GAM", "Map.GAM"}));
}

}  // namespace
}  // namespace party_test
