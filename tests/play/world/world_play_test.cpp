// The places of the world played on the generated data set: a town, a harbour, a closed dungeon.
#include <gtest/gtest.h>

#include <string>

#include "common/text_record.h"
#include "tests/play/world/world_play_fixture.h"

namespace world_play {
namespace {

// These runs are about the places of the world, not its battles: every ground's enemy falls to
// one blow of the hero and pays nothing, so a battle met on a route is won by its keys.
class PlacesPlay : public WorldPlay {
 protected:
  void SetUp() override {
    WorldPlay::SetUp();
    if (IsSkipped()) return;
    common::RecordWriter record;
    record.Str("Mote").Int(1).Int(0).Int(0).Int(0).Int(0).Int(1).Int(0);
    record.Str("Slime").Str("").Str("").Int(-25).Int(-25).EndLine();
    std::string file;
    for (int i = 0; i < 60; ++i) file += record.Text();
    for (const char* name :
         {"grasenem.ene", "destenem.ene", "grdsenem.ene", "snowenem.ene", "grsnenem.ene"})
      folder.Write(name, file);
  }
};

TEST_F(PlacesPlay, WalkingIntoATownSavesTheSlotAndStartsTheTownProgram) {
  const std::string route = Route(start, {34, 32});
  ASSERT_FALSE(route.empty());
  // "text:x" first, so the question's answers are drawn when it is taken.
  const Outcome run = Play("snap:start_sector " + route + "text:x snap:town_question enter");
  EXPECT_NE(run.err.find("program: Town.GAM"), std::string::npos) << run.err;
  EXPECT_EQ(folder.ReadBack("TownName.Dat"), "\"Frostby\"\r\n");
  EXPECT_EQ(SlotLine(1), "1,0,0,0,0,0\r\n");
  EXPECT_EQ(SlotLine(2), "34,32,70,100\r\n");
  EXPECT_EQ(folder.ReadBack("Guard1.SAV"),
            "30,30,10,10,65,70,9,13,\"Throwing Axe\",\"Leather Armour\",0,1,200,100,3\r\n");
}

TEST_F(PlacesPlay, AHarbourTakesThePartyOverTheSeaForItsFare) {
  const std::string route = Route(start, {32, 14});
  ASSERT_FALSE(route.empty());
  const Outcome run =
      Play(route + "text:x snap:harbour_question enter snap:voyage text:y snap:arrival");
  EXPECT_EQ(run.code, 3) << run.err;  // the walk goes on at the destination until the keys end
  EXPECT_EQ(run.err.find("program: Town.GAM"), std::string::npos);
  EXPECT_EQ(SlotLine(2), "99,48,250,130\r\n");
  // A party of one pays 25 of the hero's 200 gold.
  EXPECT_EQ(folder.ReadBack("Guard1.SAV"),
            "30,30,10,10,65,70,9,13,\"Throwing Axe\",\"Leather Armour\",0,1,175,100,3\r\n");
}

TEST_F(PlacesPlay, TheMistyTowerIsBlockedAtTheStartOfTheStory) {
  const std::string route = Route(start, {73, 17});
  ASSERT_FALSE(route.empty());
  const Outcome run = Play(route + "snap:blocked text:y snap:after_blocked");
  EXPECT_EQ(run.code, 3) << run.err;
  EXPECT_EQ(run.err.find("program: Cave.GAM"), std::string::npos);
  EXPECT_EQ(SlotLine(2), "73,17,220,40\r\n");
  EXPECT_EQ(folder.ReadBack("TownName.Dat").find("Misty"), std::string::npos);
}

}  // namespace
}  // namespace world_play
