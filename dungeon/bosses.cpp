#include "dungeon/bosses.h"

#include "common/pictures.h"
#include "dungeon/boss_battle.h"
#include "dungeon/dungeon_screen.h"
#include "dungeon/scene_requests.h"

namespace dungeon {

namespace {

[[noreturn]] void MeetBoss(Dungeon& d, const BossEncounter& boss) {
  ShowSceneText(d, boss.text, boss.pages);
  FightBoss(d, boss);
  // Its fade starts from the fade target the battle left.
  if (boss.fadeAfter) common::FadeOut(d, d.SavedPalette);
  // After a flight as after a victory: the story goes on either way.
  RequestCutScene(d, boss.sceneId, boss.sceneNumber);
}

}  // namespace

void ZodiacBoss(Dungeon& d) {
  MeetBoss(d, d.SecondForm == 1 ? kZodiacSecondForm : kZodiac);
}

void RobotBoss(Dungeon& d) {
  MeetBoss(d, kRobot);
}

void DragonBoss(Dungeon& d) {
  MeetBoss(d, kDragon);
}

void ViiraBoss(Dungeon& d) {
  MeetBoss(d, kViira);
}

}  // namespace dungeon
