#include "bench/replay_cost.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/cpu_meter.h"
#include "common/text_record.h"
#include "tests/replay/battle_moves.h"
#include "tests/replay/campaign.h"
#include "tests/replay/dungeon_moves.h"
#include "tests/replay/player.h"
#include "tests/replay/save_slot.h"
#include "tests/replay/scene_moves.h"
#include "tests/replay/screen_reading.h"
#include "tests/replay/story_stages.h"
#include "tests/replay/whole_game.h"
#include "tests/replay/world_atlas.h"
#include "tests/support/headless_run.h"
#include "tests/support/temp_game_folder.h"

namespace bench {

// Each dungeon stage sampled again from the party as the replay brought it through the gate:
// battles in the dungeon, and the fight with its boss, each sample from that party anew.
void SampleStages(const char* gameFolder, const std::vector<replay::RunResult>& runs, int samples) {
  std::printf("== %d samples a stage, from the party at the dungeon's gate (its level there)\n",
              samples);
  size_t next = 0;
  std::vector<const replay::HandOver*> gates;
  for (const auto& run : runs)
    for (const auto& h : run.handOvers)
      if (h.program == "Cave.GAM") gates.push_back(&h);
  for (const replay::StoryStage& stage : replay::StoryStages()) {
    const replay::HandOver* gate = nullptr;
    while (next < gates.size() && !gate) {
      if (gates[next]->stage == stage.dungeon) gate = gates[next];
      ++next;
    }
    if (!gate) continue;
    common::RecordReader request(*gate->File("TownName.Dat"));
    request.ReadString();
    const std::string prefix = request.ReadString();
    int won = 0, fought = 0, bossWon = 0, bossFought = 0;
    // One copy of the data set a stage; the game writes only the files kept at the gate, which
    // are put back before each sample.
    testing_support::TempGameFolder folder(replay::ScratchRoot());
    folder.CopyFrom(gameFolder);
    const int16_t level =
        replay::SaveSlot(folder.ReadBack("Init.DAT"),
                         [gate](std::string_view name) { return gate->File(name); })
            .Leader()
            .Level;
    for (int k = 0; k < samples; ++k) {
      for (bool boss : {false, true}) {
        if (boss && !replay::IsBoss(stage.meet)) continue;
        gate->WriteInto(folder.Path());
        // Another moment of the day for each sample: the game's random numbers follow the clock.
        replay::Player player(folder.Path(), {}, 9 * 3600.0 + 61.7 * k);
        std::vector<replay::FoughtBattle> battles;
        player.Play("Cave.GAM", [&](replay::Player& p) {
          replay::DungeonVisit visit(p, prefix, battles);
          if (!boss) {
            visit.FightOne();
            return;
          }
          if (!visit.Meet(stage.meet)) return;
          replay::ReadPages(p, stage.dungeon, true);
          if (!p.Running() || !replay::InBattle(p.Screen())) return;
          const int16_t before = replay::SaveSlot(p.Files()).Leader().Level;
          battles.push_back({"", before, replay::FightBattle(p, false), true});
        });
        for (const auto& b : battles) {
          if (b.boss != boss) continue;
          (boss ? bossFought : fought) += 1;
          (boss ? bossWon : won) += b.report.won ? 1 : 0;
        }
      }
    }
    std::printf("%-20s level %2d  battles %5.1f %% won of %3d", stage.dungeon, level,
                fought ? 100.0 * won / fought : 0.0, fought);
    // The samples that fall on the way never meet the boss.
    if (replay::IsBoss(stage.meet))
      std::printf("   the boss met by %2d of %d, beaten by %2d", bossFought, samples, bossWon);
    std::printf("\n");
  }
}

int ReplayCost(const char* gameFolder) {
  testing_support::TempGameFolder played{replay::ScratchRoot()}, replayed{replay::ScratchRoot()};
  played.CopyFrom(gameFolder);
  replayed.CopyFrom(gameFolder);
  // The player takes no snapshots here: the measure is the game's, not the PNG encoder's.
  replay::Player player(played.Path(), {});
  const replay::WorldAtlas atlas(player.Files());
  replay::Campaign campaign(player, atlas);
  const auto sessions = replay::WholeGame();
  const auto runs = replay::PlaySessions(player, campaign, sessions);
  if (runs.back().failure) {
    std::fprintf(stderr, "the replay failed: %s\n", runs.back().failure->c_str());
    std::fprintf(stderr, "  the hero: %s", played.ReadBack("Guard1.SAV").c_str());
    const auto& battles = campaign.Battles();
    for (size_t i = battles.size() > 12 ? battles.size() - 12 : 0; i < battles.size(); ++i)
      std::fprintf(stderr, "  %s: level %d against %d %s, %s\n", battles[i].stage.c_str(),
                   battles[i].level, battles[i].report.enemies, battles[i].report.enemy.c_str(),
                   battles[i].report.won ? "won" : "lost");
    return 1;
  }
  double virtualSeconds = 0, cpu = 0;
  int keys = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    const CpuMeter meter(RUSAGE_CHILDREN);
    const auto run =
        testing_support::RunHeadless(replayed.Path(), sessions[i].program, runs[i].script);
    cpu += meter.Cpu();
    if (run.code != sessions[i].exitCode) {
      std::fprintf(stderr, "the executable's replay of run %zu ended with %d\n", i + 1, run.code);
      return 1;
    }
    virtualSeconds += runs[i].virtualSeconds;
    keys += runs[i].keys;
  }
  std::printf("== the whole replay: %zu runs, %d keys\n", runs.size(), keys);
  std::printf("%-34s %10.1f s (%.1f h)\n", "length on the virtual clock", virtualSeconds,
              virtualSeconds / 3600);
  std::printf("%-34s %10.3f s\n", "CPU time of the executable", cpu);
  std::printf("%-34s %10.0f x real time (target: at least 1000)\n", "speed", virtualSeconds / cpu);

  struct Tally {
    int fought = 0, won = 0, roaming = 0, levelLow = 1000, levelHigh = 0;
  };
  std::vector<std::string> order;
  std::map<std::string, Tally> stages;
  for (const replay::FoughtBattle& b : campaign.Battles()) {
    if (b.boss) continue;
    if (!stages.count(b.stage)) order.push_back(b.stage);
    Tally& t = stages[b.stage];
    ++t.fought;
    t.won += b.report.won ? 1 : 0;
    t.roaming += b.roaming ? 1 : 0;
    t.levelLow = std::min<int>(t.levelLow, b.level);
    t.levelHigh = std::max<int>(t.levelHigh, b.level);
  }
  // A stage's grind: the battles the player meets while he roams to and fro for the level (or the
  // gold) the stage asks for, the ones on his way left out. A stage met twice counts both visits.
  std::printf("== battles by stage (the hero's level when each began; those met roaming)\n");
  const std::string* longest = nullptr;
  for (const std::string& stage : order) {
    const Tally& t = stages[stage];
    std::printf("%-44s levels %2d-%2d  %4d fought  %5.1f %% won  %3d roaming\n", stage.c_str(),
                t.levelLow, t.levelHigh, t.fought, 100.0 * t.won / t.fought, t.roaming);
    if (!longest || t.roaming > stages[*longest].roaming) longest = &stage;
  }
  if (longest)
    std::printf("%-34s %10d battles roaming, %s\n", "the longest grind", stages[*longest].roaming,
                longest->c_str());
  for (const replay::FoughtBattle& b : campaign.Battles())
    if (!b.boss && !b.report.won)
      std::printf("  lost: %s, level %d against %d %s\n", b.stage.c_str(), b.level,
                  b.report.enemies, b.report.enemy.c_str());
  std::printf("== the bosses (the hero's level when the fight began)\n");
  for (const replay::FoughtBattle& b : campaign.Battles())
    if (b.boss)
      std::printf("%-44s level %2d  %s\n", b.stage.c_str(), b.level, b.report.won ? "won" : "lost");
  // Every start of the castle but the one after the opening story is a fall.
  int falls = -1;
  for (const auto& run : runs)
    for (const auto& h : run.handOvers) falls += h.program == "Home.GAM" ? 1 : 0;
  std::printf("%-34s %10d\n", "falls (woken in the castle)", falls);
  SampleStages(gameFolder, runs, 20);
  return 0;
}

}  // namespace bench
