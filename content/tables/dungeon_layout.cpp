#include "content/tables/dungeon_layout.h"

#include <algorithm>
#include <queue>
#include <tuple>

namespace content {

namespace {

bool Linkable(int a, int b) {
  if (a < 1 || b > 100) return false;
  if (b - a == 1) return (a - 1) % 10 != 9;  // not across the end of a row
  // A step down from screen 90 leaves the dungeon instead of reaching screen 100.
  return b - a == 10 && !(a == 90 && b == 100);
}

// Steps between screens over the links, from one screen to every other; -1 where unreached.
std::vector<int> Distances(const std::vector<ScreenLink>& links, int from) {
  std::vector<std::vector<int>> next(101);
  for (const auto& l : links) {
    next[l.a].push_back(l.b);
    next[l.b].push_back(l.a);
  }
  std::vector<int> dist(101, -1);
  std::queue<int> q;
  dist[from] = 0;
  q.push(from);
  while (!q.empty()) {
    const int s = q.front();
    q.pop();
    for (int t : next[s])
      if (dist[t] < 0) dist[t] = dist[s] + 1, q.push(t);
  }
  return dist;
}

ScreenLink NewLink(int a, int b, int passagePercent, MapRandom& rnd) {
  const bool passage = rnd.Chance(passagePercent);
  const int at = passage ? 0 : (b - a == 1 ? 1 + rnd.Below(4) : 1 + rnd.Below(8));
  return {a, b, passage, at};
}

}  // namespace

ScreenLayout PlanScreens(int screens, MapRandom& rnd) {
  ScreenLayout out;
  out.order = {95};
  out.depth[95] = 0;
  // Grow onwards from the newest screen most of the time and from any screen otherwise: long
  // winding ways with side branches and dead ends off them.
  const int steps[4] = {-10, 1, 10, -1};
  for (int tries = 0; static_cast<int>(out.order.size()) < screens && tries < 20000; ++tries) {
    const int n = static_cast<int>(out.order.size());
    const int from = rnd.Chance(60) ? out.order.back() : out.order[rnd.Below(n)];
    const int to = from + steps[rnd.Below(4)];
    const int a = std::min(from, to), b = std::max(from, to);
    if (!Linkable(a, b) || out.depth[to] >= 0) continue;
    out.depth[to] = out.depth[from] + 1;
    out.order.push_back(to);
    out.links.push_back(NewLink(a, b, 20, rnd));
  }
  // The story figure waits on the farthest screen that is not on the left column (the
  // dragon's fight is drawn on cell 10, which needs its left neighbour open).
  for (int s : out.order)
    if ((s - 1) % 10 != 0 && out.depth[s] > out.depth[out.goal]) out.goal = s;

  // Loops: neighbouring screens far apart along the tree are joined, the farthest first, as
  // long as the way to the figure stays long.
  struct Candidate {
    int apart, a, b;
  };
  std::vector<Candidate> candidates;
  for (int a : out.order)
    for (int b : {a + 1, a + 10}) {
      if (!Linkable(a, b) || out.depth[b] < 0) continue;
      const bool linked = std::any_of(out.links.begin(), out.links.end(),
                                      [&](const ScreenLink& l) { return l.a == a && l.b == b; });
      if (!linked) candidates.push_back({Distances(out.links, a)[b], a, b});
    }
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& x, const Candidate& y) {
    return std::tie(y.apart, x.a, x.b) < std::tie(x.apart, y.a, y.b);
  });
  const int goalDepth = out.depth[out.goal];
  int loops = 2 + screens / 12;
  for (const auto& c : candidates) {
    if (loops == 0) break;
    if (Distances(out.links, c.a)[c.b] < 4) continue;  // an earlier loop joined them already
    out.links.push_back(NewLink(c.a, c.b, 70, rnd));
    if (Distances(out.links, 95)[out.goal] * 20 < goalDepth * 13) {
      out.links.pop_back();
      continue;
    }
    --loops;
  }
  return out;
}

std::vector<int> LinkCounts(const ScreenLayout& layout) {
  std::vector<int> count(101, 0);
  for (const auto& l : layout.links) ++count[l.a], ++count[l.b];
  return count;
}

}  // namespace content
