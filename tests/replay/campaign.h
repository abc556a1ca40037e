// The whole game as one player plays it, stage by stage in the story's order, with the checks of
// every hand-over against what the story has reached: the save slot's files, the party, the
// inventory, the story's progress and the request the next program reads.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/replay/player.h"
#include "tests/replay/save_slot.h"
#include "tests/replay/store_stock.h"
#include "tests/replay/story_stages.h"
#include "tests/replay/world_atlas.h"
#include "tests/replay/world_moves.h"

namespace replay {

class Campaign {
 public:
  Campaign(Player& p, const WorldAtlas& atlas);

  // The runs of the game, each from the start program, in order.
  // BEGIN GAME with the hero in slot 1, the opening story, out of the castle into the world.
  void NewGame();
  // CONTINUE: the saved game in the world.
  void BackToTheWorld();
  // The world's towns, shops, battles and harbours, then SAVE&QUIT.
  void Travels();
  // The nine dungeons in the story's order, to the closing scene.
  void TheStory();
  void SaveAndQuit();

  const std::vector<FoughtBattle>& Battles() const { return battles_; }

 private:
  // The next program started must be this one, with the slot's files as the story expects them
  // and the check's own expectations met.
  void ExpectHandOver(std::string_view program,
                      const std::function<void(const HandOver&, const SaveSlot&)>& check = {});
  void Started(std::string_view program);
  void Check(bool holds, const std::string& what);
  void InTown(const std::string& town);
  void ViewTheMap();
  // Walks to the goal; a fall on the way wakes the hero in his castle, where he sees the doctor
  // when his gold pays for it, and he sets off again.
  void Reach(Spot goal);
  // Roams to and fro until the hero has the level and the gold, or is hurt with nothing to heal.
  void Grow(int16_t level, int32_t gold);
  std::string NearestTown(Spot to) const;
  // Shops in the town nearest the gate and grows the hero there to the level and the gold.
  void Prepare(Spot gate, int16_t level, int32_t gold);
  void PlayStage(const StoryStage& stage);
  // In through the dungeon's gate and on to what the story needs there. False when the hero fell.
  bool EnterAndMeet(const StoryStage& stage, const common::DungeonRecord& d);
  void RecoverAtHome();
  // After a fall: home, then the stores and doctor of the nearest town.
  void Fallen();
  bool BetterGearAffordable(const SaveSlot& slot) const;
  // A stage of the story: the script's comment line, the failures' name, a count of falls anew.
  void Stage(std::string_view name);

  Player& p_;
  const WorldAtlas& atlas_;
  // The store lists: the game only reads them, so they are read once for the whole campaign.
  const std::vector<Offer> weapons_, armours_, items_;
  std::vector<FoughtBattle> battles_;
  WorldWalk walk_;
  std::array<int16_t, 8> story_{};  // what the story's progress must be
  std::string handOverNote_;
  int falls_ = 0;
};

}  // namespace replay
