// Where the places of the world stand, and the roads between them.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <queue>
#include <stdexcept>

#include "content/tables/tile_codes.h"
#include "content/tables/world_build.h"
#include "content/tables/world_place_plans.h"

namespace content::world_build {

namespace {

using P = PlaceKind;
namespace T = content::tiles;

const WorldCell kSteps[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

WorldCell Add(WorldCell a, WorldCell b) {
  return {a.x + b.x, a.y + b.y};
}

bool OffBorder(WorldCell c, int minCol, int maxCol, int minRow, int maxRow) {
  const int col = c.x % 10, row = c.y % 6;
  return col >= minCol && col <= maxCol && row >= minRow && row <= maxRow;
}

// The letter of a place's picture: G, S or D for the ground it stands on.
int LetterOffset(Ground g) {
  return g == Ground::Snow ? 1 : g == Ground::Sand ? 2 : 0;
}

// The code of a place's tile at c: its picture for the ground of the climate there, or, where
// that ground cannot lie round it beside the mountains and places near, for a ground that can
// (a place at the foot of a range stands on the range's grass). 0 when none can.
int16_t PlaceCode(const Terrain& t, const PlacePlan& s, WorldCell c) {
  auto fits = [&](int16_t code) { return GroundFits(t, c, tiles::LookOf(code).ground); };
  if (s.kind != P::Harbour && (s.codeBase == T::kZorvCastle || s.codeBase == T::kDarkCastle))
    return fits(s.codeBase) ? s.codeBase : 0;
  const int16_t base = s.kind == P::Harbour ? T::kHarbourG : s.codeBase;
  // The towns list their three sizes on grass first, then on snow, then in the desert.
  const int letterStep = s.kind == P::Town ? 3 : 1;
  const int climate = LetterOffset(PlaceGround(t.heat[Terrain::Index(c)]));
  for (int letter : {climate, 0, 1, 2}) {
    const auto code = static_cast<int16_t>(base + letterStep * letter);
    if (fits(code)) return code;
  }
  return 0;
}

bool NearEntrance(const Terrain& t, WorldCell c) {
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) {
      const WorldCell n{c.x + dx, c.y + dy};
      if (Terrain::Inside(n) && t.entrance[Terrain::Index(n)] != 0) return true;
    }
  return false;
}

bool IsSea(const Terrain& t, WorldCell c) {
  return !Terrain::Inside(c) || t.kind[Terrain::Index(c)] == kSea;
}

// The plain cell beside an entrance by which the walker comes and goes.
WorldCell AccessOf(const Terrain& t, WorldCell c, PlaceKind kind) {
  if (kind != P::Harbour) return {c.x, c.y + 1};
  for (int d = 0; d < 4; ++d) {
    const WorldCell sea = Add(c, kSteps[d]);
    const WorldCell land = Add(c, kSteps[(d + 2) % 4]);
    if (IsSea(t, sea) && t.kind[Terrain::Index(land)] == kLand) return land;
  }
  for (int d = 0; d < 4; ++d) {
    const WorldCell land = Add(c, kSteps[d]);
    if (t.kind[Terrain::Index(land)] == kLand) return land;
  }
  return {c.x, c.y + 1};
}

// The rough bounds of each region, so that a place never lands on the wrong shore.
bool InRegion(Region r, WorldCell c) {
  switch (r) {
    case kNorth:
      return c.x < 100 && c.y < 64;
    case kSouth:
      return c.x < 100 && c.y > 65 && c.y < 89;
    case kEastIsle:
      return c.x > 102 && c.y < 52;
    case kDesertIsle:
      return c.x > 100 && c.y > 54;
    case kSouthIsle:
      return c.x < 95 && c.y > 88;
  }
  return false;
}

bool Fits(const Terrain& t, const PlacePlan& s, WorldCell c) {
  if (!Terrain::Inside(c) || t.kind[Terrain::Index(c)] != kLand) return false;
  if (!InRegion(s.region, c)) return false;
  if (NearEntrance(t, c)) return false;
  if (PlaceCode(t, s, c) == 0) return false;
  switch (s.kind) {
    case P::Town:
    case P::Manor:
      // Markers of the overview must keep clear of the frame drawn round the party's sector.
      if (!OffBorder(c, 2, 8, 2, 4)) return false;
      break;
    default:
      if (!OffBorder(c, 1, 8, 1, 4)) return false;
  }
  if (s.kind == P::Harbour) {
    bool sea = false;
    for (auto d : kSteps) sea = sea || IsSea(t, Add(c, d));
    if (!sea) return false;
    const WorldCell a = AccessOf(t, c, s.kind);
    return t.kind[Terrain::Index(a)] == kLand;
  }
  const WorldCell a = AccessOf(t, c, s.kind);
  return !IsSea(t, a) && t.kind[Terrain::Index(a)] != kInlandWater;
}

WorldCell Snap(const Terrain& t, const PlacePlan& s) {
  if (s.name == "Fasdar") return s.want;  // fixed: the new game starts here
  for (int r = 0; r < 30; ++r) {
    WorldCell best{-1, -1};
    int bestD = 1 << 30;
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx) {
        if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
        const WorldCell c{s.want.x + dx, s.want.y + dy};
        const int d = dx * dx + dy * dy;
        if (d < bestD && Fits(t, s, c)) {
          best = c;
          bestD = d;
        }
      }
    if (best.x >= 0) return best;
  }
  throw std::logic_error("no room for " + s.name);
}

void MakePlain(Terrain& t, WorldCell c) {
  const int i = Terrain::Index(c);
  t.kind[i] = kLand;
  t.keep[i] = 1;
}

int Crowding(const Terrain& t, WorldCell c) {
  int extra = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const WorldCell n{c.x + dx, c.y + dy};
      if (!Terrain::Inside(n)) continue;
      const int i = Terrain::Index(n);
      if (t.entrance[i] != 0) extra = std::max(extra, 30);
      if (t.kind[i] == kMountain) extra = std::max(extra, 4);
    }
  return extra;
}

// The cheapest way from a place to the road network of its region; it winds a little and
// would rather go round a mountain or a river than through it.
void BuildRoad(Terrain& t, WorldCell from, const std::vector<uint8_t>& network) {
  const int n = kWorldWidth * kWorldHeight;
  std::vector<int> cost(n, 1 << 30), previous(n, -1);
  using Item = std::pair<int, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  const int start = Terrain::Index(from);
  cost[start] = 0;
  open.push({0, start});
  int reached = -1;
  while (!open.empty()) {
    auto [c, i] = open.top();
    open.pop();
    if (c != cost[i]) continue;
    if (network[i]) {
      reached = i;
      break;
    }
    const WorldCell here{i % kWorldWidth, i / kWorldWidth};
    for (auto d : kSteps) {
      const WorldCell next = Add(here, d);
      if (next.x < 3 || next.y < 7 || next.x > 136 || next.y > 98) continue;
      const int j = Terrain::Index(next);
      if (t.entrance[j] != 0) continue;
      int step = 4 + static_cast<int>(3 * Noise(next.x / 2.0f, next.y / 2.0f, 97));
      switch (t.kind[j]) {
        case kSea:
          continue;
        case kMountain:
          step += 60;
          break;
        case kInlandWater:
          step += 80;
          break;
        default:
          if (t.keep[j]) step = 2;  // an older road, or the ground before a place
      }
      // A road leaves a place straight from its way in and keeps a cell off the mountains
      // where it can, so that what stands there keeps its own ground round it.
      if (!t.road[j]) step += Crowding(t, next);
      if (c + step < cost[j]) {
        cost[j] = c + step;
        previous[j] = i;
        open.push({cost[j], j});
      }
    }
  }
  if (reached < 0) throw std::logic_error("a place cannot be reached by road");
  for (int i = reached; i >= 0; i = previous[i]) {
    if (t.entrance[i] != 0) continue;
    MakePlain(t, {i % kWorldWidth, i / kWorldWidth});
    t.road[i] = 1;
  }
}

}  // namespace

void PlacePlaces(Terrain& t, World& w) {
  const auto plans = PlacePlans();
  struct Placed {
    WorldCell at, access;
  };
  std::vector<Placed> placed;
  for (const auto& s : plans) {
    const WorldCell at = Snap(t, s);
    const WorldCell access = AccessOf(t, at, s.kind);
    const int16_t code = PlaceCode(t, s, at);
    MakePlain(t, at);
    t.entrance[Terrain::Index(at)] = code;
    MakePlain(t, access);
    // The way in is the road's first cell, also for the first place of a region.
    t.road[Terrain::Index(access)] = 1;
    placed.push_back({at, access});
  }

  // Roads, region by region, each place joining the network its region has so far.
  for (int region = kNorth; region <= kSouthIsle; ++region) {
    std::vector<uint8_t> network(kWorldWidth * kWorldHeight, 0);
    bool first = true;
    for (size_t k = 0; k < plans.size(); ++k) {
      if (plans[k].region != region) continue;
      if (!first) {
        try {
          BuildRoad(t, placed[k].access, network);
        } catch (const std::logic_error&) {
          throw std::logic_error("no road reaches " + plans[k].name);
        }
      }
      first = false;
      // The network now reaches this place: mark its road cells.
      network[Terrain::Index(placed[k].access)] = 1;
      // Spread the mark along the connected road cells.
      std::vector<int> stack{Terrain::Index(placed[k].access)};
      while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        const WorldCell c{i % kWorldWidth, i / kWorldWidth};
        for (auto d : kSteps) {
          const WorldCell nb = Add(c, d);
          if (!Terrain::Inside(nb)) continue;
          const int j = Terrain::Index(nb);
          if (!network[j] && t.road[j]) {
            network[j] = 1;
            stack.push_back(j);
          }
        }
      }
    }
  }

  // The place records.
  auto labelOf = [&](const std::string& label) -> size_t {
    for (size_t k = 0; k < plans.size(); ++k)
      if (plans[k].kind == P::Harbour && plans[k].name == label) return k;
    throw std::logic_error("no harbour " + label);
  };
  auto findDungeon = [&](const std::string& name) -> size_t {
    for (size_t k = 0; k < plans.size(); ++k)
      if (plans[k].kind == P::Dungeon && plans[k].name == name) return k;
    throw std::logic_error("no dungeon " + name);
  };
  for (size_t k = 0; k < plans.size(); ++k) {
    const auto& s = plans[k];
    const auto code = t.entrance[Terrain::Index(placed[k].at)];
    switch (s.kind) {
      case P::Town:
        w.towns.push_back({placed[k].at, s.name});
        break;
      case P::Manor:
        w.manors.push_back({placed[k].at, s.name, s.owner, s.stem});
        break;
      case P::Harbour: {
        const char letter = code == content::tiles::kHarbourS   ? 'S'
                            : code == content::tiles::kHarbourD ? 'D'
                                                                : 'G';
        const size_t other = labelOf(s.other);
        w.harbours.push_back({letter, placed[k].at, placed[other].access, s.destination});
        break;
      }
      case P::Dungeon:
        break;
    }
  }
  for (const char* name : kDungeonOrder) {
    const size_t k = findDungeon(name);
    const auto& s = plans[k];
    WorldCell back = placed[k].access;
    if (s.name == "Under Pass") back = placed[findDungeon("Dungeon Pass")].access;
    if (s.name == "Dungeon Pass") back = placed[findDungeon("Under Pass")].access;
    const std::string tag =
        s.name == "Under Pass" || s.name == "Dungeon Pass" ? "Passage" : "Dungeon";
    w.dungeons.push_back({tag, s.name, placed[k].at, back, s.stem, s.level, 18});
  }
  auto raster = [](const auto& a, const auto& b) {
    return a.at.y != b.at.y ? a.at.y < b.at.y : a.at.x < b.at.x;
  };
  std::sort(w.towns.begin(), w.towns.end(), raster);
  std::sort(w.manors.begin(), w.manors.end(), raster);
}

}  // namespace content::world_build
