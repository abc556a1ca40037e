#include "common/member_choosers.h"

#include <gtest/gtest.h>

#include "common/party_pictures.h"
#include "common/pictures.h"
#include "tests/party/party_fixture.h"

namespace party_test {
namespace {

class ChooserTest : public PartyTest {
 protected:
  // The party drawn on both grids over the menu background, as the menus show it.
  common::Module& Show(const std::vector<Member>& party, std::string_view keys) {
    WriteParty(party);
    common::Module& m = Start(keys);
    common::TileMenuBackground(m);
    common::LoadPicture(m, "title.SPR", m.TileBuffer);
    common::DrawPartyLeft(m);
    common::DrawPartyRight(m);
    return m;
  }
  static std::vector<Member> SixLiving() { return {{1}, {2}, {3}, {4}, {5}, {6}}; }
};

TEST_F(ChooserTest, ArrowsWalkTheSlotsInOrderAndWrapInTheColumn) {
  struct Case {
    const char* keys;
    int16_t slot;
  };
  const Case cases[] = {
      {"enter", 1},
      {"right enter", 2},
      {"down enter", 3},
      {"down down enter", 5},
      {"up enter", 5},  // 1 goes to 5
      {"right up enter", 6},
      {"left enter", 6},
      {"left down enter", 2},   // 6 goes to 2
      {"left right enter", 1},  // after 6 comes 1
      {"down down down enter", 1},
      {"ext:109 ext:112 enter", 4},  // 0 + "m" and 0 + "p" act as Right and Down
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    common::Module& actor = Show(SixLiving(), c.keys);
    common::ChooseActor(actor);
    EXPECT_EQ(actor.Actor, c.slot);
    EXPECT_EQ(actor.EffectPosition.x, LeftCell(c.slot).x);
    EXPECT_EQ(actor.EffectPosition.y, LeftCell(c.slot).y);

    common::Module& target = Show(SixLiving(), c.keys);
    common::ChooseTarget(target);
    EXPECT_EQ(target.Target, c.slot);
    EXPECT_EQ(target.EffectPosition.x, RightCell(c.slot).x);
    EXPECT_EQ(target.EffectPosition.y, RightCell(c.slot).y);
    EXPECT_EQ(target.CancelFlag, 0);
  }
}

TEST_F(ChooserTest, OnlyALivingMemberCanBeChosenAndTheCursorStaysOnARefusal) {
  const std::vector<Member> party = {{1, 40}, {2, 0}, {3, -5}, {4, 12}};
  // Slot 2 is dead, slot 3 below zero, slot 5 empty: Enter on each leaves the cursor there.
  common::Module& actor = Show(party, "right enter right enter down enter up right enter");
  common::ChooseActor(actor);
  EXPECT_EQ(actor.Actor, 4);
  EXPECT_EQ(actor.LoadedMember.HP, 12);

  common::Module& target = Show(party, "right enter right enter down enter up right enter");
  common::ChooseTarget(target);
  EXPECT_EQ(target.Target, 4);
  EXPECT_EQ(target.LoadedMember.HP, 12);

  // The cursor is drawn again on the refused slot and waits there.
  common::Module& waiting = Show(party, "right enter");
  EXPECT_FALSE(Runs([&] { common::ChooseActor(waiting); }));
  EXPECT_EQ(waiting.Actor, 2);
  EXPECT_TRUE(HasOutline(LeftCell(2)));
}

TEST_F(ChooserTest, APartyOfOneCanOnlyChooseTheLeader) {
  common::Module& m = Show({{1}}, "right enter left enter");
  common::ChooseActor(m);
  EXPECT_EQ(m.Actor, 1);
  EXPECT_TRUE(Backend().ScriptUsedUp());
}

TEST_F(ChooserTest, ReviveModeAcceptsOnlyTheDead) {
  common::Module& m = Show({{1, 40}, {2, 0}, {3, 30}}, "enter right right enter left enter");
  m.ReviveMode = 1;
  common::ChooseTarget(m);
  EXPECT_EQ(m.Target, 2);
  EXPECT_EQ(m.LoadedMember.HP, 0);
  // The revival itself clears the mode, not the chooser.
  EXPECT_EQ(m.ReviveMode, 1);
}

TEST_F(ChooserTest, TheSpaceBarCancelsTheTargetButNotTheActor) {
  common::Module& m = Show({{1}, {2}}, "right space");
  m.ReviveMode = 1;
  common::ChooseTarget(m);
  EXPECT_EQ(m.CancelFlag, 1);
  EXPECT_EQ(m.ReviveMode, 0);
  EXPECT_EQ(m.Target, 2);
  // The outline stays for the caller to remove.
  EXPECT_TRUE(HasOutline(RightCell(2)));

  common::Module& actor = Show({{1}, {2}}, "right space enter");
  common::ChooseActor(actor);
  EXPECT_EQ(actor.Actor, 2);
  EXPECT_EQ(actor.CancelFlag, 0);
}

TEST_F(ChooserTest, TheCursorLeavesEveryCellAsItWasAfterTheChoice) {
  common::Module& m = Show(SixLiving(), "right down left up left enter");
  const auto before = Screen().Pixels();
  common::ChooseTarget(m);
  EXPECT_EQ(m.Target, 6);
  EXPECT_TRUE(Screen().Pixels() == before);
  EXPECT_EQ(Screen().Point(RightCell(6).x + 15, RightCell(6).y + 15), LeftColour(6));
}

}  // namespace
}  // namespace party_test
