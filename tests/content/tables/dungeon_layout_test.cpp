#include "content/tables/dungeon_layout.h"

#include <gtest/gtest.h>

#include <queue>
#include <set>

namespace {

// Steps over the links from the entrance to every screen; -1 where unreached.
std::vector<int> FromEntrance(const content::ScreenLayout& layout) {
  std::vector<int> dist(101, -1);
  std::queue<int> q;
  dist[95] = 0;
  q.push(95);
  while (!q.empty()) {
    const int s = q.front();
    q.pop();
    for (const auto& l : layout.links)
      for (auto [x, y] : {std::pair{l.a, l.b}, std::pair{l.b, l.a}})
        if (x == s && dist[y] < 0) dist[y] = dist[s] + 1, q.push(y);
  }
  return dist;
}

// Every size of dungeon the game uses, over several seeds: a branching maze of the asked
// number of screens, joined only where the walker can cross, with loops and dead ends, and the
// figure's screen kept far from the entrance.
TEST(DungeonLayout, IsABranchingMazeWithLoopsOverTheAskedScreens) {
  for (int screens : {33, 48, 80})
    for (uint32_t seed : {1u, 7u, 99u}) {
      SCOPED_TRACE("screens " + std::to_string(screens) + ", seed " + std::to_string(seed));
      content::MapRandom rnd(seed);
      const auto layout = content::PlanScreens(screens, rnd);
      ASSERT_EQ(static_cast<int>(layout.order.size()), screens);
      EXPECT_EQ(layout.order.front(), 95);
      std::set<std::pair<int, int>> pairs;
      for (const auto& l : layout.links) {
        EXPECT_TRUE(l.b - l.a == 10 || (l.b - l.a == 1 && l.a % 10 != 0)) << l.a << "-" << l.b;
        EXPECT_FALSE(l.a == 90 && l.b == 100) << "a step down from screen 90 leaves the dungeon";
        EXPECT_TRUE(pairs.insert({l.a, l.b}).second) << "joined twice: " << l.a << "-" << l.b;
      }
      const auto dist = FromEntrance(layout);
      for (int s : layout.order) EXPECT_GE(dist[s], 0) << "screen " << s << " is cut off";
      EXPECT_GE(layout.links.size(), layout.order.size()) << "no loop";
      const auto count = content::LinkCounts(layout);
      int deadEnds = 0;
      for (int s : layout.order) deadEnds += count[s] == 1;
      EXPECT_GE(deadEnds, 3);
      EXPECT_NE((layout.goal - 1) % 10, 0) << "the figure's screen needs a left neighbour";
      EXPECT_GE(dist[layout.goal] * 20, layout.depth[layout.goal] * 13);
      EXPECT_GE(layout.depth[layout.goal], 6);
    }
}

}  // namespace
