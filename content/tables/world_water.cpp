// The waters of the world shaped for the shore pictures: every water cell must have a picture
// whose banks face exactly the land round it, in the ground of that land, so a coast or a river
// runs on from one tile into the next.
#include <stdexcept>
#include <string>
#include <vector>

#include "content/tables/world_build.h"

namespace content::world_build {

namespace {

using tiles::Rank;

Ground GroundAt(const Terrain& t, int i) {
  if (t.entrance[i] != 0) return tiles::LookOf(t.entrance[i]).ground;
  if (t.kind[i] == kMountain) return t.mountain[i];
  return t.ground[i];
}

bool Dry(const Terrain& t, int x, int y) {
  return !t.Wet(x, y);
}

uint8_t MaskOf(const Terrain& t, int x, int y) {
  return tiles::LandMask(Dry(t, x, y - 1), Dry(t, x + 1, y), Dry(t, x, y + 1), Dry(t, x - 1, y),
                         Dry(t, x + 1, y - 1), Dry(t, x + 1, y + 1), Dry(t, x - 1, y + 1),
                         Dry(t, x - 1, y - 1));
}

// The ground of a water cell's banks: snow beside the snow, sand beside the grass, the dirt and
// the sand; where only snow-grass lies round it, the one the cell's own ground prefers if it has
// a picture for this shore. None when snow and a warm ground both touch it: no bank meets both.
Ground BankOf(const Terrain& t, int x, int y, uint8_t mask) {
  bool snow = false, warm = false;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      if ((dx == 0 && dy == 0) || !Dry(t, x + dx, y + dy)) continue;
      const Ground g = GroundAt(t, Terrain::Index({x + dx, y + dy}));
      snow = snow || g == Ground::Snow;
      warm = warm || (g != Ground::Snow && g != Ground::SnowGrass);
    }
  if (snow && warm) return Ground::None;
  if (snow) return Ground::Snow;
  if (warm) return Ground::Sand;
  const bool cold = Rank(t.ground[Terrain::Index({x, y})]) <= Rank(Ground::SnowGrass);
  const Ground first = cold ? Ground::Snow : Ground::Sand;
  const Ground second = cold ? Ground::Sand : Ground::Snow;
  return tiles::WaterCode(first, mask) != 0 ? first : second;
}

bool BadWater(const Terrain& t, int x, int y) {
  if (!Terrain::Inside({x, y}) || !t.Wet(x, y)) return false;
  const uint8_t mask = MaskOf(t, x, y);
  if (mask == 0) return false;
  const Ground bank = BankOf(t, x, y, mask);
  return bank == Ground::None || tiles::WaterCode(bank, mask) == 0;
}

// Water on one diagonal of the 2 x 2 block at (x, y) and land on the other: two waters that touch
// only at a corner, which no pair of shore pictures joins.
bool BadCorner(const Terrain& t, int x, int y) {
  const bool a = t.Wet(x, y), b = t.Wet(x + 1, y), c = t.Wet(x, y + 1), d = t.Wet(x + 1, y + 1);
  return a == d && b == c && a != b;
}

int Badness(const Terrain& t, int x0, int y0, int x1, int y1) {
  int bad = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) bad += BadWater(t, x, y) + BadCorner(t, x, y);
  return bad;
}

bool Blocks(const Terrain& t, WorldCell c) {
  return t.Wet(c.x, c.y) || t.kind[Terrain::Index(c)] == kMountain;
}

// The cells a cell faces across the sector borders it lies on.
std::vector<WorldCell> Facing(WorldCell c) {
  std::vector<WorldCell> out;
  if (c.x % 10 == 9) out.push_back({c.x + 1, c.y});
  if (c.x % 10 == 0) out.push_back({c.x - 1, c.y});
  if (c.y % 6 == 5) out.push_back({c.x, c.y + 1});
  if (c.y % 6 == 0) out.push_back({c.x, c.y - 1});
  return out;
}

// Whether a cell may change between land and water by itself: not the rim of the world, no
// mountain, no road or place, no water a harbour lies on.
bool Free(const Terrain& t, WorldCell c) {
  if (c.x <= 2 || c.x >= kWorldWidth - 3 || c.y <= 6 || c.y >= kWorldHeight - 3) return false;
  const int i = Terrain::Index(c);
  if (t.kind[i] == kMountain || t.keep[i] || t.road[i] || t.entrance[i]) return false;
  if (t.Wet(c.x, c.y))
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
      if (t.entrance[Terrain::Index({c.x + dx, c.y + dy})] != 0) return false;
  return true;
}

// The cells that change together when c changes: c alone, or c with the cell it faces across
// a sector border, so that the border keeps agreeing: a facing water cell changes with it, and a
// facing mountain gives way to the land that a water cell becomes. Empty when c may not change.
std::vector<WorldCell> ChangeOf(const Terrain& t, WorldCell c) {
  if (!Free(t, c)) return {};
  const std::vector<WorldCell> facing = Facing(c);
  if (facing.empty()) return {c};
  if (facing.size() > 1) return {};
  const WorldCell f = facing[0];
  const bool wet = t.Wet(c.x, c.y);
  // The facing cell blocks the walker as c will after the change: c may change alone.
  if (Blocks(t, f) != wet) return {c};
  if (Facing(f).size() > 1) return {};
  const int j = Terrain::Index(f);
  if (wet && t.kind[j] == kMountain && !t.keep[j]) return {c, f};
  if (t.Wet(f.x, f.y) != wet || !Free(t, f)) return {};
  return {c, f};
}

// Land becomes water, and water or a mountain becomes land (undone by the same call, which the
// trials below rely on: a mountain is remembered by the ground it kept).
void Flip(Terrain& t, const std::vector<WorldCell>& cells) {
  for (const WorldCell& c : cells) {
    const int i = Terrain::Index(c);
    auto& k = t.kind[i];
    if (k == kMountain) {
      k = kLand;
      t.ground[i] = t.mountain[i];
    } else if (k == kLand && t.mountain[i] != Ground::None) {
      k = kMountain;
    } else {
      k = k == kLand ? kInlandWater : kLand;
    }
  }
}

// Waters of fewer than four cells are puddles: they dry up.
void DrainPuddles(Terrain& t) {
  std::vector<uint8_t> seen(Terrain::kCells, 0);
  for (int start = 0; start < Terrain::kCells; ++start) {
    if (seen[start] || !t.Wet(start % kWorldWidth, start / kWorldWidth)) continue;
    std::vector<int> body{start};
    seen[start] = 1;
    for (size_t k = 0; k < body.size(); ++k)
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const WorldCell n{body[k] % kWorldWidth + dx, body[k] / kWorldWidth + dy};
        if (!Terrain::Inside(n) || !t.Wet(n.x, n.y) || seen[Terrain::Index(n)]) continue;
        seen[Terrain::Index(n)] = 1;
        body.push_back(Terrain::Index(n));
      }
    if (body.size() >= 4) continue;
    std::vector<WorldCell> dry;
    bool all = true;
    for (int i : body) {
      const auto change = ChangeOf(t, {i % kWorldWidth, i / kWorldWidth});
      all = all && !change.empty();
      dry.insert(dry.end(), change.begin(), change.end());
    }
    if (all)
      for (const WorldCell& c : dry) t.kind[Terrain::Index(c)] = kLand;
  }
}

// A shore of the snow that has no snow picture (the inner corner with land to the north-west) is
// given a patch of snow-grass on the land round it, which a sand bank may meet; where that would
// leave a lone cell of snow-grass, the snow beside it thaws too. Snow that gives way to
// snow-grass still meets every ground it met before.
bool Thaw(Terrain& t, int x, int y) {
  const uint8_t mask = MaskOf(t, x, y);
  if (!t.Wet(x, y) || mask == 0 || BankOf(t, x, y, mask) != Ground::Snow ||
      tiles::WaterCode(Ground::Snow, mask) != 0)
    return false;
  auto plainSnow = [&](WorldCell n) {
    const int i = Terrain::Index(n);
    return Terrain::Inside(n) && Dry(t, n.x, n.y) && t.kind[i] == kLand && t.entrance[i] == 0 &&
           t.ground[i] == Ground::Snow;
  };
  std::vector<WorldCell> thaw;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const WorldCell n{x + dx, y + dy};
      if (!Terrain::Inside(n) || !Dry(t, n.x, n.y) ||
          GroundAt(t, Terrain::Index(n)) != Ground::Snow)
        continue;
      if (!plainSnow(n)) return false;
      thaw.push_back(n);
    }
  for (const WorldCell& c : thaw) t.ground[Terrain::Index(c)] = Ground::SnowGrass;
  for (const WorldCell& c : thaw) {
    bool kin = false;
    WorldCell snow{-1, -1};
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const WorldCell n{c.x + dx, c.y + dy};
      if (!Terrain::Inside(n) || !Dry(t, n.x, n.y)) continue;
      kin = kin || t.ground[Terrain::Index(n)] == Ground::SnowGrass;
      if (plainSnow(n)) snow = n;
    }
    if (!kin && snow.x >= 0) t.ground[Terrain::Index(snow)] = Ground::SnowGrass;
  }
  return true;
}

bool FindBad(const Terrain& t, WorldCell& at) {
  for (int y = 0; y < kWorldHeight - 1; ++y)
    for (int x = 0; x < kWorldWidth - 1; ++x)
      if (BadWater(t, x, y) || BadCorner(t, x, y)) {
        at = {x, y};
        return true;
      }
  return false;
}

}  // namespace

int16_t WaterTileCode(const Terrain& t, int x, int y) {
  const uint8_t mask = MaskOf(t, x, y);
  const int16_t code =
      mask == 0 ? tiles::WaterCode(Ground::None, 0) : tiles::WaterCode(BankOf(t, x, y, mask), mask);
  if (code == 0)
    throw std::logic_error("the water at " + std::to_string(x) + "," + std::to_string(y) +
                           " has no shore picture");
  return code;
}

void ShapeWaters(Terrain& t) {
  // A water cell in no 2 x 2 block of water is a channel or a spur one cell wide, which no shore
  // picture draws: it gives way to land.
  for (bool dried = true; dried;) {
    dried = false;
    for (int y = 1; y < kWorldHeight - 1; ++y)
      for (int x = 1; x < kWorldWidth - 1; ++x) {
        if (!t.Wet(x, y)) continue;
        bool block = false;
        for (int k = 0; k < 4; ++k) {
          const int ox = x - k % 2, oy = y - k / 2;
          block = block || (t.Wet(ox, oy) && t.Wet(ox + 1, oy) && t.Wet(ox, oy + 1) &&
                            t.Wet(ox + 1, oy + 1));
        }
        const auto change = ChangeOf(t, {x, y});
        if (block || change.empty()) continue;
        Flip(t, change);
        dried = true;
      }
  }
  DrainPuddles(t);
  // What is left is mended fault by fault: of the changes of a cell nearby, the one that leaves
  // the fewest faults round it, and of two equal ones the one that keeps the water, so that a
  // river stays a river. When no change helps, the water gives way, a cell only a few times.
  std::vector<uint8_t> dried(Terrain::kCells, 0);
  constexpr int kGiveWay = 3;  // how often a cell may be made to give way
  WorldCell bad;
  for (int round = 0; FindBad(t, bad); ++round) {
    if (round > 20000) throw std::logic_error("the waters of the world do not settle");
    if (Thaw(t, bad.x, bad.y)) continue;
    const int x0 = bad.x - 5, y0 = bad.y - 5, x1 = bad.x + 6, y1 = bad.y + 6;
    const int before = Badness(t, x0, y0, x1, y1);
    std::vector<WorldCell> best, forced;
    int bestScore = 1 << 30, forcedScore = 1 << 30;
    for (int dy = -1; dy <= 2; ++dy)
      for (int dx = -1; dx <= 2; ++dx) {
        const WorldCell c{bad.x + dx, bad.y + dy};
        if (!Terrain::Inside(c)) continue;
        const auto change = ChangeOf(t, c);
        if (change.empty()) continue;
        const bool wet = t.Wet(c.x, c.y);
        Flip(t, change);
        const int after = Badness(t, x0, y0, x1, y1);
        Flip(t, change);
        const int score = 2 * after + (wet ? 1 : 0);
        if (after < before && score < bestScore) {
          bestScore = score;
          best = change;
        }
        if (wet && dried[Terrain::Index(c)] < kGiveWay && after < forcedScore) {
          forcedScore = after;
          forced = change;
        }
      }
    const bool giveWay = best.empty();
    if (giveWay) best = forced;
    if (best.empty())
      throw std::logic_error("the water at " + std::to_string(bad.x) + "," + std::to_string(bad.y) +
                             " cannot be given shores");
    if (giveWay)
      for (const WorldCell& c : best) ++dried[Terrain::Index(c)];
    Flip(t, best);
    DrainPuddles(t);
  }
}

}  // namespace content::world_build
