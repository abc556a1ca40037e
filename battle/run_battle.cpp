/*
 * Rolls for a random encounter and runs a battle through to its end. Each pass of the loop redraws
 * the battle, lets the party act, then the enemies. Victory is found either before the party's
 * commands or right after them, and both ways lead through the rewards. Victory and escape then
 * share one clean-up that brings the map back.
 */
#include "battle/run_battle.h"

#include "battle/battle_screen.h"
#include "battle/command_menu.h"
#include "battle/enemy_actions.h"
#include "battle/enemy_group.h"
#include "battle/rewards.h"
#include "common/pictures.h"
#include "common/save_slot_files.h"
#include "common/screen_maps.h"
#include "common/standard_frame.h"
#include "common/text.h"
#include "common/walker.h"

namespace battle {

namespace {

void Victory(common::Module& m, BattleState& b) {
  b.BattleTurn = 1;
  m.machine.Screen().Clear();
  b.ClearArrays();
  common::LoadPalette(m, "Treasure.Pal");
  // The palette is kept before the blackout, because both the fade in and the fade out work from
  // SavedPalette.
  common::ReadPalette(m, m.SavedPalette);
  common::Blackout(m);
  common::LoadScreenPicture(m, "Treasure.Pic");
  common::FadeIn(m, m.SavedPalette);
  BattleRewards(m, b);
  common::FadeOut(m, m.SavedPalette);
  m.machine.Screen().Clear();
  common::LoadPalette(m, "Game.Pal");
}

// Victory and escape alike: the battle's state at rest, the screen map and the walker back.
void EndOfBattle(common::Module& m, BattleState& b, const BattleGround& ground) {
  b.BattleTurn = 1;
  b.BattlePhase = 0;
  b.GroupSize = 0;
  b.ClearArrays();
  m.machine.Screen().Clear();
  common::DrawStandardFrame(m);
  common::LoadScreen(m, ground.mapFile, ground.form.tileList);
  common::DrawWalker(m, ground.walker);
  if (!ground.form.caption.empty())
    common::DrawText(m, ground.form.caption, 110, 1, 8, 0, 30, 0, 0);
}

}  // namespace

void RunBattle(common::Module& m, BattleState& b, const BattleGround& ground) {
  m.machine.Screen().Clear();
  common::DrawStandardFrame(m);
  for (;;) {
    DrawBattleScreen(m, b, ground);
    if (AllEnemiesDead(b) == 1) {
      Victory(m, b);
      break;
    }
    // A turn beyond PartySize has no member to load, so the one loaded before stays.
    if (b.BattleTurn <= m.PartySize) common::LoadMember(m, b.BattleTurn);
    CommandMenu(m, b);
    if (b.BattlePhase == 2) {
      Victory(m, b);
      break;
    }
    // Phase 0 is also the resting value, so the menu must leave another one for the enemies to
    // act.
    if (b.BattlePhase == 0) break;
    // The EnemyPhase, under the enemy's name.
    ClearNameCell(m);
    common::DrawText(m, b.Enemy.Name, kNamePoint.x, kNamePoint.y, common::kHeaderText);
    EnemiesTurn(m, b);
    b.BattleTurn = 1;
  }
  EndOfBattle(m, b, ground);
}

void EncounterCheck(common::Module& m, BattleState& b, const BattleGround& ground) {
  m.random.Reseed(m.machine.Timer());
  if (m.random.Choose(8) != 5) return;
  // The group comes at full hit points; the encounter marks who takes part.
  RandomEnemyGroup(m, b, ground);
  b.EnemyAlive[1] = 1;
  // With a GroupSize of 3, slots 1 to 3 are marked and 4 to 6 stay untouched.
  for (int i = 2; i <= 6; ++i)
    if (i <= b.GroupSize) b.EnemyAlive[i] = 1;
  RunBattle(m, b, ground);
}

}  // namespace battle
