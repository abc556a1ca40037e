/*
 * Holds the stages as a fixed table in playing order and tells which of the dungeon routines are
 * boss fights.
 */
#include "tests/replay/story_stages.h"

namespace replay {

namespace {

using dungeon::Step;

// Each row gives the whole progress after its stage, not the change. Aboo's Cavern stands here
// twice, and its visits differ in the fourth value: 1 after the first, 3 after the second. An
// empty scene goes with scene number 0.
constexpr StoryStage kStages[] = {
    {"Zodiac Cave", Step::ZodiacBoss, "Daithen1", 1, {1, 0, 0, 0, 0, 0, 0, 0}, 4, 0},
    {"Misty Tower", Step::SceneDaithen2, "Daithen2", 1, {1, 1, 1, 0, 0, 0, 0, 0}, 5, 0},
    // The gate of The Apocalypse asks for its own scene first ("Daithen3"), which sets SV3 to 2.
    {"The Apocalypse", Step::RobotBoss, "Daithen4", 1, {1, 1, 2, 0, 0, 0, 0, 0}, 7, 0},
    {"Aboo's Cavern", Step::AbooEvent, "", 0, {1, 1, 3, 1, 0, 0, 0, 0}, 8, 0},
    {"Heftak Ruins", Step::SceneDaithen5, "Daithen5", 2, {1, 1, 3, 2, 0, 0, 0, 0}, 9, 0},
    {"Aboo's Cavern", Step::AbooEvent, "", 0, {1, 1, 3, 3, 0, 0, 0, 0}, 9, 0},
    {"Masreth's Cave", Step::DragonBoss, "Daithen6", 2, {1, 1, 3, 3, 1, 0, 0, 0}, 11, 0},
    {"Rezmus' Ruins", Step::RezmusEvent, "", 0, {1, 1, 3, 3, 1, 1, 0, 0}, 13, 5000},
    {"Viira's Tower", Step::ViiraBoss, "Daithen7", 2, {1, 1, 3, 3, 1, 1, 1, 0}, 14, 0},
    {"Tower of Infinite", Step::ZodiacSecondForm, "Daithen8", 3, {1, 1, 3, 3, 1, 1, 1, 1}, 15, 0},
};

}  // namespace

std::span<const StoryStage> StoryStages() {
  return kStages;
}

// Events and scene steps, such as AbooEvent or SceneDaithen5, give false.
bool IsBoss(Step routine) {
  return routine == Step::ZodiacBoss || routine == Step::RobotBoss || routine == Step::DragonBoss ||
         routine == Step::ViiraBoss || routine == Step::ZodiacSecondForm;
}

}  // namespace replay
