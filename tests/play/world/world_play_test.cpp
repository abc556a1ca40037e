// The places of the world played on the generated data set: a town, a harbour, a closed dungeon.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "common/programs.h"
#include "common/text_record.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "tests/play/world/world_play_fixture.h"
#include "world/program.h"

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

// Plays "Zorv.GAM" in the folder in a child of the test, which ends on the spot, as a kill would,
// when its rename number `stop` (from 1) is due: the rewrite's new content is on disk and not yet
// in place. Returns the child's exit code: kStopped, or the run's own when it got no further.
constexpr int kStopped = 42;
int PlayStoppingAtRename(const fs::path& folder, const std::string& script, int stop) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, 1);
    ::dup2(quiet, 2);
    platform::HeadlessBackend backend({script, 12 * 3600.0, folder});
    platform::Machine machine(backend, folder);
    int renames = 0;
    machine.Files().BeforeEachRename([&](std::string_view) {
      if (++renames == stop) ::_exit(kStopped);
    });
    const common::Program programs[] = {{"Zorv.GAM", "ZORV", &world::Run}};
    ::_exit(common::RunGame(machine, programs, "Zorv.GAM"));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(PlacesPlay, AStopBetweenTheHarboursRewritesNeverGrantsAFreeVoyage) {
  const std::string route = Route(start, {32, 14});
  ASSERT_FALSE(route.empty());
  const std::string script = route + "text:x enter text:y";
  const std::string unpaid =
      "30,30,10,10,65,70,9,13,\"Throwing Axe\",\"Leather Armour\",0,1,200,100,3\r\n";
  const std::string paid =
      "30,30,10,10,65,70,9,13,\"Throwing Axe\",\"Leather Armour\",0,1,175,100,3\r\n";
  const std::string overTheSea = "99,48,250,130\r\n";
  auto stale = [](const std::string& name) { return name.starts_with(".rewrite-"); };
  bool stoppedPaidAtTheHarbour = false;
  int stop = 1;
  for (; PlayStoppingAtRename(folder.Path(), script, stop) == kStopped; ++stop) {
    SCOPED_TRACE("stopped at rename " + std::to_string(stop));
    const std::string at = SlotLine(2), gold = folder.ReadBack("Guard1.SAV");
    EXPECT_FALSE(at == overTheSea && gold == unpaid);
    if (at.starts_with("32,14,") && gold == paid) {
      stoppedPaidAtTheHarbour = true;
      // The next start removes what the stopped rewrite left behind, and nothing else.
      const auto before = folder.Names();
      EXPECT_EQ(std::count_if(before.begin(), before.end(), stale), 1);
      EXPECT_EQ(testing_support::RunHeadless(folder.Path(), "Zorv.GAM", "").code, 3);
      const auto after = folder.Names();
      EXPECT_EQ(std::count_if(after.begin(), after.end(), stale), 0);
      EXPECT_EQ(after.size(), before.size() - 1);
    }
    for (const std::string& name : folder.Names())
      if (stale(name)) fs::remove(folder.Path() / name);
    WriteNewGameSlot();
  }
  EXPECT_TRUE(stoppedPaidAtTheHarbour) << "the fare is saved before the voyage";
  // With no stop the voyage ends over the sea, paid for.
  EXPECT_EQ(SlotLine(2), overTheSea);
  EXPECT_EQ(folder.ReadBack("Guard1.SAV"), paid);
  EXPECT_GT(stop, 3);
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
