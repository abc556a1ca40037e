/*
 * Checks the rule that turns a tile code and the direction of a step into an outcome. One table
 * covers walls, floor, bosses and events, the other the codes that lead to another screen. Both
 * are walked code by code in all four directions.
 */
#include "dungeon/dungeon_tiles.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace dungeon_test {
namespace {

using dungeon::Direction;
using dungeon::Step;

TEST(DungeonTileSetTest, EachCodeMeansWhatItsRowSaysForTheDirectionOfTheStep) {
  struct Row {
    std::vector<int16_t> codes;
    // Indexed by the same d as the directions array below, so the two orders must stay alike. For
    // code 18, entries 0 and 3 are the boss: it is met going up or left and is a wall otherwise.
    std::array<Step, 4> steps;  // up, right, down, left
  };
  const Step W = Step::Wall, F = Step::Floor;
  const Row rows[] = {
      {{4, 13, 14, 15, 16, 17, 19, 22, 23, 30, 35, 39}, {W, W, W, W}},
      {{18}, {Step::ZodiacBoss, W, W, Step::ZodiacBoss}},
      {{21}, {W, W, Step::RobotBoss, Step::RobotBoss}},
      {{38}, {F, F, F, Step::SceneDaithen2}},
      {{40}, {F, F, Step::AbooEvent, F}},
      {{41}, {F, F, Step::SceneDaithen5, F}},
      {{42}, {F, Step::DragonBoss, F, F}},
      {{44}, {F, Step::RezmusEvent, F, F}},
      {{46}, {Step::ViiraBoss, F, F, Step::ViiraBoss}},
      {{49}, {F, Step::ZodiacSecondForm, F, F}},
      // Between the walls: 20 lies amid 13..19 and 21..35; and every code not named is floor.
      {{-1, 0, 1, 2, 3, 5, 12, 20, 43, 45, 50, 69, 70}, {F, F, F, F}},
  };
  const Direction directions[] = {Direction::Up, Direction::Right, Direction::Down,
                                  Direction::Left};
  for (const Row& row : rows)
    for (int16_t code : row.codes)
      for (size_t d = 0; d < 4; ++d) {
        const dungeon::TileStep tile = dungeon::DungeonTileSet(code, directions[d]);
        EXPECT_EQ(tile.step, row.steps[d]) << "code " << code << ", direction " << d;
        // Outcomes other than Passage must leave the shift at 0.
        EXPECT_EQ(tile.screenShift, 0) << "code " << code << ", direction " << d;
      }
}

TEST(DungeonTileSetTest, StairsAndDoorsLeadByTheAxisOfTheStep) {
  struct Case {
    int16_t code;
    std::array<int16_t, 4> shift;  // up, right, down, left
  };
  // Codes 36 and 47 give -10 for a vertical step and 1 for a horizontal one. Codes 37 and 48 give
  // the opposite signs, so a pair cancels out: -10 + 10 = 0.
  const Case cases[] = {
      {36, {-10, 1, -10, 1}},
      {47, {-10, 1, -10, 1}},
      {37, {10, -1, 10, -1}},
      {48, {10, -1, 10, -1}},
  };
  const Direction directions[] = {Direction::Up, Direction::Right, Direction::Down,
                                  Direction::Left};
  for (const Case& c : cases)
    for (size_t d = 0; d < 4; ++d) {
      const dungeon::TileStep tile = dungeon::DungeonTileSet(c.code, directions[d]);
      // The outcome is Passage either way; only the shift tells the axes apart.
      EXPECT_EQ(tile.step, Step::Passage) << "code " << c.code << ", direction " << d;
      EXPECT_EQ(tile.screenShift, c.shift[d]) << "code " << c.code << ", direction " << d;
    }
}

}  // namespace
}  // namespace dungeon_test
