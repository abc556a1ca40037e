// The grounds of the world: the climate's bands, and the ground that every mountain and place
// keeps round itself so that its picture meets the land beside it.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "content/tables/world_build.h"

namespace content::world_build {

namespace {

using tiles::Rank;

// The heat at which each ground gives way to the next: snow, snow-grass, grass, dirt.
constexpr float kBandTop[4] = {25.0f, 28.0f, 61.0f, 64.0f};

float BandLow(Ground g) {
  const int r = Rank(g);
  return r <= Rank(Ground::Snow) ? -1e9f : kBandTop[r - 2];
}

float BandHigh(Ground g) {
  const int r = Rank(g);
  return r >= Rank(Ground::Sand) ? 1e9f : kBandTop[r - 1];
}

// The steps between the 3 x 3 squares round two cells: the ground of a mountain or a place
// holds on the square round it, and two grounds ranks apart need as many steps between.
int SquareGap(WorldCell a, WorldCell b) {
  return std::max(0, std::abs(a.x - b.x) - 2) + std::max(0, std::abs(a.y - b.y) - 2);
}

// The ground a cell's own picture stands on, when something stands there that keeps it.
Ground KeptGround(const Terrain& t, int i) {
  if (t.entrance[i] != 0) return tiles::LookOf(t.entrance[i]).ground;
  if (t.kind[i] == kMountain) return t.mountain[i];
  return Ground::None;
}

struct Keeper {
  WorldCell at;
  Ground ground;
};

std::vector<Keeper> Keepers(const Terrain& t) {
  std::vector<Keeper> out;
  for (int i = 0; i < Terrain::kCells; ++i)
    if (Ground g = KeptGround(t, i); g != Ground::None)
      out.push_back({{i % kWorldWidth, i / kWorldWidth}, g});
  return out;
}

bool Land(const Terrain& t, int i) {
  return t.kind[i] == kLand || t.kind[i] == kMountain;
}

// Steps every free cell towards its neighbours until no two neighbours are more than one
// ground apart: a ground never meets one that is not next to it in the order.
void Legalize(std::vector<int>& rank, const std::vector<uint8_t>& pinned) {
  for (int pass = 0; pass < 400; ++pass) {
    bool changed = false;
    for (int i = 0; i < Terrain::kCells; ++i) {
      if (pinned[i]) continue;
      const int x = i % kWorldWidth, y = i / kWorldWidth;
      int lo = -100, hi = 100;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        if (!Terrain::Inside({x + dx, y + dy})) continue;
        const int n = rank[i + dy * kWorldWidth + dx];
        lo = std::max(lo, n - 1);
        hi = std::min(hi, n + 1);
      }
      if (lo > hi) continue;
      const int r = std::clamp(rank[i], lo, hi);
      if (r != rank[i]) {
        rank[i] = r;
        changed = true;
      }
    }
    if (!changed) return;
  }
  throw std::logic_error("the grounds of the world do not settle");
}

}  // namespace

Ground ClimateGround(float heat) {
  if (heat < kBandTop[0]) return Ground::Snow;
  if (heat < kBandTop[1]) return Ground::SnowGrass;
  if (heat < kBandTop[2]) return Ground::Grass;
  if (heat < kBandTop[3]) return Ground::Dirt;
  return Ground::Sand;
}

Ground PlaceGround(float heat) {
  switch (ClimateGround(heat)) {
    case Ground::Snow:
    case Ground::SnowGrass:
      return Ground::Snow;
    case Ground::Dirt:
      return heat < (kBandTop[2] + kBandTop[3]) / 2 ? Ground::Grass : Ground::Sand;
    case Ground::Sand:
      return Ground::Sand;
    default:
      return Ground::Grass;
  }
}

bool GroundFits(const Terrain& t, WorldCell c, Ground g) {
  for (int dy = -6; dy <= 6; ++dy)
    for (int dx = -6; dx <= 6; ++dx) {
      const WorldCell n{c.x + dx, c.y + dy};
      if (!Terrain::Inside(n)) continue;
      const Ground kept = KeptGround(t, Terrain::Index(n));
      if (kept != Ground::None && std::abs(Rank(kept) - Rank(g)) > SquareGap(c, n)) return false;
    }
  return true;
}

void SettleMountains(Terrain& t) {
  // The ranges, eight-connected: the feet of two diagonal mountains touch.
  std::vector<int> range(Terrain::kCells, -1);
  std::vector<std::vector<int>> members;
  for (int i = 0; i < Terrain::kCells; ++i) {
    if (t.kind[i] != kMountain || range[i] >= 0) continue;
    const int id = static_cast<int>(members.size());
    members.push_back({i});
    range[i] = id;
    for (size_t k = 0; k < members[id].size(); ++k) {
      const int j = members[id][k];
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const WorldCell n{j % kWorldWidth + dx, j / kWorldWidth + dy};
          if (!Terrain::Inside(n)) continue;
          const int m = Terrain::Index(n);
          if (t.kind[m] == kMountain && range[m] < 0) {
            range[m] = id;
            members[id].push_back(m);
          }
        }
    }
  }
  // A range stands in the snow when most of it lies in the snow or the snow-grass.
  std::vector<Ground> kind(members.size());
  for (size_t id = 0; id < members.size(); ++id) {
    int snowy = 0;
    for (int i : members[id]) snowy += Rank(ClimateGround(t.heat[i])) <= Rank(Ground::SnowGrass);
    kind[id] = 2 * snowy > static_cast<int>(members[id].size()) ? Ground::Snow : Ground::Grass;
  }
  // Ranges of both kinds too close for the snow-grass between their feet: the smaller one takes
  // the kind of the larger.
  for (bool changed = true; changed;) {
    changed = false;
    for (int i = 0; i < Terrain::kCells && !changed; ++i) {
      if (range[i] < 0) continue;
      for (int dy = -3; dy <= 3 && !changed; ++dy)
        for (int dx = -3; dx <= 3 && !changed; ++dx) {
          const WorldCell a{i % kWorldWidth, i / kWorldWidth}, b{a.x + dx, a.y + dy};
          if (!Terrain::Inside(b)) continue;
          const int j = Terrain::Index(b), p = range[i], q = range[j];
          if (q < 0 || kind[p] == kind[q] || SquareGap(a, b) >= 2) continue;
          const int small = members[p].size() < members[q].size() ? p : q;
          kind[small] = kind[small == p ? q : p];
          changed = true;
        }
    }
  }
  for (int i = 0; i < Terrain::kCells; ++i)
    t.mountain[i] = range[i] >= 0 ? kind[range[i]] : Ground::None;
}

void SettleGrounds(Terrain& t) {
  const std::vector<Keeper> keepers = Keepers(t);
  // Round every mountain and place the climate bends towards its ground: at once on the cells
  // beside it, fading out a few cells away at a distance the noise makes uneven, so that the
  // ground round a place is a patch of the land and not a square.
  std::vector<float> heat = t.heat;
  std::vector<float> weight(Terrain::kCells, 0.0f);
  std::vector<uint8_t> pinned(Terrain::kCells, 0);
  std::vector<int> rank(Terrain::kCells, 0);
  std::vector<int> kept(Terrain::kCells, 0);
  for (const Keeper& k : keepers) {
    for (int dy = -6; dy <= 6; ++dy)
      for (int dx = -6; dx <= 6; ++dx) {
        const WorldCell c{k.at.x + dx, k.at.y + dy};
        if (!Terrain::Inside(c)) continue;
        const int i = Terrain::Index(c);
        const float reach = 3.5f + 2.5f * Noise(c.x / 3.0f, c.y / 3.0f, 131);
        const float d = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
        float w = d <= 1.5f ? 1.0f : std::clamp((reach - d) / (reach - 1.5f), 0.0f, 1.0f);
        w = w * w * (3 - 2 * w);
        if (w <= weight[i]) continue;
        weight[i] = w;
        const float want =
            std::clamp(t.heat[i], BandLow(k.ground) + 0.5f, BandHigh(k.ground) - 0.5f);
        heat[i] = t.heat[i] + w * (want - t.heat[i]);
        if (std::max(std::abs(dx), std::abs(dy)) <= 1) kept[i] = Rank(k.ground);
      }
  }
  for (int i = 0; i < Terrain::kCells; ++i) {
    rank[i] = Rank(ClimateGround(heat[i]));
    if (kept[i] != 0) {
      rank[i] = kept[i];
      pinned[i] = 1;
    }
  }
  Legalize(rank, pinned);
  // No lone cell of one ground in another: it takes the ground most of its neighbours have, or,
  // where it is the step between two grounds, a neighbour takes its ground to widen the step.
  auto fits = [&](int i, int r) {
    const int x = i % kWorldWidth, y = i / kWorldWidth;
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
      if (Terrain::Inside({x + dx, y + dy}) && std::abs(rank[i + dy * kWorldWidth + dx] - r) > 1)
        return false;
    return true;
  };
  for (int pass = 0; pass < 100; ++pass) {
    bool changed = false;
    for (int i = 0; i < Terrain::kCells; ++i) {
      if (!Land(t, i)) continue;
      const int x = i % kWorldWidth, y = i / kWorldWidth;
      int count[8] = {};
      std::vector<int> beside;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int n = i + dy * kWorldWidth + dx;
        if (!Terrain::Inside({x + dx, y + dy}) || !Land(t, n)) continue;
        ++count[rank[n]];
        beside.push_back(n);
      }
      if (beside.empty() || count[rank[i]] > 0) continue;
      int best = 0;
      for (int r = 1; r <= 5; ++r)
        if (count[r] > count[best] && !pinned[i] && fits(i, r)) best = r;
      if (best != 0) {
        rank[i] = best;
        changed = true;
        continue;
      }
      for (int n : beside)
        if (!pinned[n] && fits(n, rank[i])) {
          rank[n] = rank[i];
          changed = true;
          break;
        }
    }
    if (!changed) break;
  }
  for (int i = 0; i < Terrain::kCells; ++i) t.ground[i] = static_cast<Ground>(rank[i]);
}

}  // namespace content::world_build
