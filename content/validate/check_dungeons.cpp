// The dungeons: a walk over every screen from the entrance, as the dungeon walker steps.
#include <cstdio>
#include <queue>
#include <set>

#include "content/validate/world_view.h"

namespace content::validate {

namespace {

// Checks each dungeon's hundred screens of 6 rows by 10 cells, first comparing the touching edges
// of neighbours, then walking breadth-first from screen 95, cell 54. Meaning decides, from a code
// and a direction, whether a step is blocked, moves on, changes the screen or fires a story tile.
// The walk collects the screens it reaches and the trigger codes it meets, and the closing passes
// hold these against the maps and kStory. Findings go to the Checker, and the walk carries on past
// them.
enum class Step { Wall, Floor, Passage, Trigger };

// What a step onto a code does, moving in direction d (0 up, 1 right, 2 down, 3 left).
Step Meaning(int code, int d) {
  // Codes 18 and 21 are left out of these ranges on purpose of the switch below, which blocks them
  // from some directions only. A code named in neither place counts as plain floor.
  if (code == 4 || (code >= 13 && code <= 17) || code == 19 || (code >= 22 && code <= 35) ||
      code == 39)
    return Step::Wall;
  switch (code) {
    case 18:
      return d == 0 || d == 3 ? Step::Trigger : Step::Wall;
    case 21:
      return d == 2 || d == 3 ? Step::Trigger : Step::Wall;
    case 36:
    case 37:
    case 47:
    case 48:
      return Step::Passage;
    case 38:
      return d == 3 ? Step::Trigger : Step::Floor;
    case 40:
    case 41:
      return d == 2 ? Step::Trigger : Step::Floor;
    case 42:
    case 44:
    case 49:
      return d == 1 ? Step::Trigger : Step::Floor;
    case 46:
      return d == 0 || d == 3 ? Step::Trigger : Step::Floor;
    default:
      return Step::Floor;
  }
}

bool Solid(int code) {
  return Meaning(code, 0) == Step::Wall && Meaning(code, 1) == Step::Wall;
}

struct StoryPlace {
  const char* dungeon;
  int code;
};
const StoryPlace kStory[] = {
    {"Zodiac Cave", 18},   {"Misty Tower", 38},   {"The Apocalypse", 21},
    {"Aboo's Cavern", 40}, {"Heftak Ruins", 41},  {"Masreth's Cave", 42},
    {"Rezmus' Ruins", 44}, {"Viira's Tower", 46}, {"Tower of Infinite", 49}};

void CheckDungeon(Checker& c, const std::string& name, const std::string& prefix) {
  // Index 0 stays unused so that screens keep their numbers 1 to 100, while the file names run one
  // lower: screen 1 comes from the file ending in 00, screen 100 from the one ending in 99.
  std::vector<std::vector<int>> screens(101);
  for (int s = 1; s <= 100; ++s) {
    char file[24];
    std::snprintf(file, sizeof file, "%s%02d.MAP", prefix.c_str(), s - 1);
    screens[s] = c.MapCodes(file);
    // One empty screen ends the whole check of this dungeon, because the passes below index every
    // screen without testing its size.
    if (screens[s].empty()) return;
  }
  auto file = [&](int s) {
    char f[24];
    std::snprintf(f, sizeof f, "%s%02d.MAP", prefix.c_str(), s - 1);
    return std::string(f);
  };
  // Facing edges.
  for (int s = 1; s <= 100; ++s) {
    // Screens lie ten to a row, so a number divisible by ten has no right neighbour. Row 2 of
    // screen 5 compares its cell 29 with cell 20 of screen 6.
    for (int r = 0; r < 6 && s % 10 != 0; ++r)
      if (Solid(screens[s][r * 10 + 9]) != Solid(screens[s + 1][r * 10]))
        c.Fail(file(s),
               "row " + std::to_string(r) + ": the screen to the right disagrees on its edge");
    for (int col = 0; col < 10 && s <= 90; ++col)
      if (Solid(screens[s][50 + col]) != Solid(screens[s + 10][col]))
        c.Fail(file(s),
               "column " + std::to_string(col) + ": the screen below disagrees on its edge");
  }
  if (Solid(screens[95][54])) c.Fail(file(95), "the entrance cell 54 is blocked");
  std::set<std::pair<int, int>> seen;
  std::set<int> reached, triggers;
  std::queue<std::pair<int, int>> q;
  q.push({95, 54});
  seen.insert({95, 54});
  // Indexed by the same direction numbers that Meaning takes, so the two orders must change
  // together.
  const int dc[4] = {-10, 1, 10, -1};
  while (!q.empty()) {
    auto [s, cell] = q.front();
    q.pop();
    reached.insert(s);
    for (int d = 0; d < 4; ++d) {
      int ns = s, nc = cell + dc[d];
      const bool edge = (d == 0 && cell < 10) || (d == 1 && cell % 10 == 9) ||
                        (d == 2 && cell >= 50) || (d == 3 && cell % 10 == 0);
      if (edge) {
        if (d == 2 && s + 10 > 99) continue;  // the way out to the world
        ns = s + (d == 0 ? -10 : d == 1 ? 1 : d == 2 ? 10 : -1);
        // The party comes in on the opposite edge: up from cell 3 of screen 95 leads to cell 53 of
        // screen 85, and right from cell 29 leads to cell 20.
        nc = d == 0 ? cell + 50 : d == 1 ? cell - 9 : d == 2 ? cell - 50 : cell + 9;
        // The range test alone would miss a sideways step off the grid: right from screen 20 gives
        // 21, a valid number but at the far end of the next row.
        const bool wraps = (d == 1 && s % 10 == 0) || (d == 3 && s % 10 == 1);
        if (ns < 1 || ns > 100 || wraps) {
          c.Fail(file(s), "cell " + std::to_string(cell) + ": a step leaves the grid of screens");
          continue;
        }
        if (Solid(screens[ns][nc])) continue;  // reported by the edge check
      } else {
        const int code = screens[s][nc];
        switch (Meaning(code, d)) {
          case Step::Wall:
            continue;
          case Step::Trigger:
            // A trigger is noted but not entered from this side, so the cells behind it count as
            // reached only if another way leads there.
            triggers.insert(code);
            continue;
          case Step::Floor:
            if (code == 38 || code == 40 || code == 41 || code == 44)
              c.Fail(file(s), "cell " + std::to_string(nc) +
                                  ": the story tile can be walked over from the wrong side");
            break;
          case Step::Passage: {
            const bool vertical = d == 0 || d == 2;
            const bool up = code == 36 || code == 47;
            // A passage changes the screen and keeps the cell number of the passage itself.
            // Stepping up onto code 36 in cell 32 of screen 45 arrives in cell 32 of screen 35;
            // codes 37 and 48 lead down or left instead.
            ns = s + (vertical ? (up ? -10 : 10) : (up ? 1 : -1));
            const bool wraps = !vertical && ((up && s % 10 == 0) || (!up && s % 10 == 1));
            if (ns < 1 || ns > 100 || wraps) {
              c.Fail(file(s), "cell " + std::to_string(nc) + ": a passage leads out of the grid");
              continue;
            }
            if (Solid(screens[ns][nc])) {
              c.Fail(file(s), "cell " + std::to_string(nc) + ": a passage arrives inside a wall");
              continue;
            }
            break;
          }
        }
      }
      // Each pair of screen and cell is queued once, which ends the walk after at most 6000
      // entries even where passages form loops.
      if (seen.insert({ns, nc}).second) q.push({ns, nc});
    }
  }
  for (int s = 1; s <= 100; ++s) {
    if (reached.count(s)) continue;
    for (int code : screens[s])
      if (!Solid(code)) {
        c.Fail(file(s), "a screen that cannot be reached must be solid");
        break;
      }
  }
  // Every story tile is looked for in every dungeon. Finding it in a foreign one is a failure, and
  // its own dungeon must both contain it and have had it triggered during the walk.
  for (const auto& st : kStory) {
    bool here = false;
    for (int s = 1; s <= 100; ++s)
      for (int cell = 0; cell < 60; ++cell)
        if (screens[s][cell] == st.code) {
          here = true;
          if (name != st.dungeon)
            c.Fail(file(s), "story tile " + std::to_string(st.code) + " belongs in " + st.dungeon);
          if (st.code == 42 && Solid(screens[s][10]))
            c.Fail(file(s), "the dragon's fight is drawn on cell 10, which must be floor");
          if (st.code == 49 && Solid(screens[s][15]))
            c.Fail(file(s), "the second form's fight is drawn on cell 15, which must be floor");
        }
    if (name == st.dungeon && (!here || !triggers.count(st.code)))
      c.Fail(file(95), "the story tile " + std::to_string(st.code) + " of " + name +
                           " cannot be met from its side");
  }
}

}  // namespace

void CheckDungeons(Checker& c) {
  for (const auto& d : ReadDungeonRecords(c)) {
    if (d.name == "Under Pass" || d.name == "Dungeon Pass") continue;
    CheckDungeon(c, d.name, d.prefix);
  }
}

}  // namespace content::validate
