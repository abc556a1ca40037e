#include "dungeon/dungeon_tiles.h"

namespace dungeon {

namespace {

bool Vertical(Direction d) {
  return d == Direction::Up || d == Direction::Down;
}

// A tile that starts its routine when met in one of two directions and is `otherwise` from the
// other two.
TileStep MetFrom(Direction d, Direction first, Direction second, Step routine, Step otherwise) {
  return {d == first || d == second ? routine : otherwise};
}

}  // namespace

TileStep DungeonTileSet(int16_t code, Direction d) {
  if (code == 4 || (code >= 13 && code <= 17) || code == 19 || (code >= 22 && code <= 35) ||
      code == 39)
    return {Step::Wall};
  switch (code) {
    case 18:
      return MetFrom(d, Direction::Up, Direction::Left, Step::ZodiacBoss, Step::Wall);
    case 21:
      return MetFrom(d, Direction::Down, Direction::Left, Step::RobotBoss, Step::Wall);
    // Stairs lead up or down a row of screens, doors right or left, whichever way they are
    // walked onto.
    case 36:
    case 47:
      return {Step::Passage, static_cast<int16_t>(Vertical(d) ? -10 : 1)};
    case 37:
    case 48:
      return {Step::Passage, static_cast<int16_t>(Vertical(d) ? 10 : -1)};
    case 38:
      return MetFrom(d, Direction::Left, Direction::Left, Step::SceneDaithen2, Step::Floor);
    case 40:
      return MetFrom(d, Direction::Down, Direction::Down, Step::AbooEvent, Step::Floor);
    case 41:
      return MetFrom(d, Direction::Down, Direction::Down, Step::SceneDaithen5, Step::Floor);
    case 42:
      return MetFrom(d, Direction::Right, Direction::Right, Step::DragonBoss, Step::Floor);
    case 44:
      return MetFrom(d, Direction::Right, Direction::Right, Step::RezmusEvent, Step::Floor);
    case 46:
      return MetFrom(d, Direction::Up, Direction::Left, Step::ViiraBoss, Step::Floor);
    case 49:
      return MetFrom(d, Direction::Right, Direction::Right, Step::ZodiacSecondForm, Step::Floor);
    default:
      return {Step::Floor};
  }
}

}  // namespace dungeon
