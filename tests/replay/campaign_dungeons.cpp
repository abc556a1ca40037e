// The dungeon stages of the campaign: ready for each in a town near its gate, in through the
// gate, up to what the story needs there, its scene, and back to the world.
#include <string>

#include "tests/replay/battle_moves.h"
#include "tests/replay/campaign.h"
#include "tests/replay/dungeon_moves.h"
#include "tests/replay/scene_moves.h"
#include "tests/replay/screen_reading.h"
#include "tests/replay/story_stages.h"

namespace replay {

namespace {

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// Tries at a stage before the player gives up: it is too hard for the party.
constexpr int kTriesAllowed = 6;

}  // namespace

void Campaign::TheStory() {
  for (const StoryStage& stage : StoryStages()) PlayStage(stage);
}

std::string Campaign::NearestTown(Spot to) const {
  std::string nearest;
  size_t shortest = 0;
  for (const common::TownRecord& town : atlas_.Towns()) {
    const auto route = atlas_.RouteTo(to, SpotOf(town.At), false);
    if (route && (nearest.empty() || route->size() < shortest)) {
      nearest = town.TownName;
      shortest = route->size();
    }
  }
  return nearest;
}

void Campaign::Prepare(Spot gate, int16_t level, int32_t gold) {
  const std::string town = NearestTown(gate);
  if (town.empty()) p_.Fail("no town on foot from the gate");
  InTown(town);
  while (SaveSlot(p_.Files()).Leader().Level < level || SaveSlot(p_.Files()).Leader().Gold < gold) {
    Grow(level, gold);
    InTown(town);
  }
}

void Campaign::PlayStage(const StoryStage& stage) {
  const common::DungeonRecord* dungeon = atlas_.Dungeon(stage.dungeon);
  if (!dungeon) p_.Fail(std::string("the dungeon table has no ") + stage.dungeon);
  int16_t level = stage.level;
  for (int tries = 0;; ++tries) {
    if (tries >= kTriesAllowed) p_.Fail(std::string(stage.dungeon) + " beats the hero every time");
    Stage(std::string(stage.dungeon) + ": ready to go in");
    Prepare(SpotOf(dungeon->Entrance), level, stage.gold);
    Stage(stage.dungeon);
    if (EnterAndMeet(stage, *dungeon)) return;
    // Fallen: home, and a level more before the next try.
    Fallen();
    level = static_cast<int16_t>(SaveSlot(p_.Files()).Leader().Level + 1);
  }
}

bool Campaign::EnterAndMeet(const StoryStage& stage, const common::DungeonRecord& d) {
  Reach(SpotOf(d.Entrance));
  // The Apocalypse's gate asks for its scene before the question while the story waits for it.
  const bool sceneAtGate = d.DungeonName == "The Apocalypse" && story_[2] == 1;
  walk_.Enter("This is " + d.DungeonName + ".");
  const auto inTheDungeon = [&](const HandOver& h, const SaveSlot& slot) {
    Check(h.File("TownName.Dat") == Quoted(d.DungeonName) + "," + Quoted(d.ScreenPrefix) + "," +
                                        std::to_string(d.DungeonLevel) + "\r\n",
          "the PlaceRequest is not " + d.DungeonName);
    Check(slot.at == d.Return, "the slot is not at the return position of " + d.DungeonName);
  };
  if (sceneAtGate) {
    ExpectHandOver("CutScene.GAM", [&](const HandOver& h, const SaveSlot& slot) {
      inTheDungeon(h, slot);
      Check(h.File("CutScene.Dat") == "\"Daithen3\",1\r\n",
            "the scene at the gate is not asked for");
    });
    story_[2] = 2;
    ReadPages(p_, "Daithen3");
    ExpectHandOver("Cave.GAM", inTheDungeon);
  } else {
    ExpectHandOver("Cave.GAM", inTheDungeon);
  }
  p_.Snap(d.ScreenPrefix);
  DungeonVisit visit(p_, d.ScreenPrefix, battles_);
  if (!visit.Meet(stage.meet)) return false;

  // What the story needs here has begun: its pages, and a boss's battle after them (a scene tile
  // hands over at once). Rezmus asks after his one page; his answers show at their first pass.
  if (stage.meet == dungeon::Step::RezmusEvent) {
    p_.Snap("Rezmus");
    p_.Press("enter");
    p_.Look();
    if (!PanelWith(p_.Screen(), "Sure.", 0, 30)) p_.Fail("Rezmus does not offer his deal");
    p_.Snap("Rezmus-deal");
    p_.Press("enter");  // "Sure."
  }
  if (p_.Program() == "Cave.GAM") ReadPages(p_, d.DungeonName, true);
  if (p_.Running() && InBattle(p_.Screen())) {
    const int16_t level = SaveSlot(p_.Files()).Leader().Level;
    const BattleReport report = FightBattle(p_, true);
    battles_.push_back({p_.CurrentStage(), level, report, true});
    if (p_.Program() == "Home.GAM") return false;
  }
  if (*stage.scene) {
    ExpectHandOver("CutScene.GAM", [&](const HandOver& h, const SaveSlot& slot) {
      inTheDungeon(h, slot);
      Check(h.File("CutScene.Dat") ==
                Quoted(stage.scene) + "," + std::to_string(stage.sceneNumber) + "\r\n",
            std::string("the scene asked for is not ") + stage.scene);
    });
    story_ = stage.after;
    ReadPages(p_, stage.scene);
    // The last scene ends the game.
    if (!p_.Running()) return true;
  } else {
    // Aboo and Rezmus move the story on themselves and send the party back to the world.
    story_ = stage.after;
  }
  ExpectHandOver("Zorv.GAM", [&](const HandOver&, const SaveSlot& slot) {
    Check(slot.at == d.Return, "the world does not start at the return position");
  });
  walk_.Begin();
  return true;
}

}  // namespace replay
