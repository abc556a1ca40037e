// The last steps of the world: facing sector edges made to agree, the shore tiles chosen, and
// the layers turned into TileCodes.
#include "content/tables/tile_codes.h"
#include "content/tables/world_build.h"

namespace content {

WorldPosition PositionOf(WorldCell c) {
  const int col = c.x % 10, row = c.y % 6;
  return {static_cast<int16_t>((c.y / 6) * 14 + c.x / 10 + 1), static_cast<int16_t>(row * 10 + col),
          static_cast<int16_t>(10 + 30 * col), static_cast<int16_t>(10 + 30 * row)};
}

WorldCell CellOf(int sector, int cell) {
  return {((sector - 1) % 14) * 10 + cell % 10, ((sector - 1) / 14) * 6 + cell / 10};
}

CellCodes World::Sector(int sector) const {
  CellCodes cells{};
  for (int cell = 0; cell < 60; ++cell) cells[cell] = At(CellOf(sector, cell));
  return cells;
}

World BuildWorld() {
  World w;
  auto t = world_build::MakeTerrain();
  world_build::PlacePlaces(t, w);
  world_build::FinishWorld(t, w);
  return w;
}

namespace world_build {

namespace {

bool Blocked(const Terrain& t, int i) {
  return t.kind[i] != kLand;
}

// The walker crosses from one sector into the next without looking at the cell it arrives on,
// so every pair of facing border cells must be both walkable or both blocked. A mountain spreads
// onto open ground beside it (unless that ground is a road); water gives way to land.
void MatchSectorEdges(Terrain& t) {
  std::vector<uint8_t> opened(kWorldWidth * kWorldHeight, 0);
  bool changed = true;
  while (changed) {
    changed = false;
    auto settle = [&](WorldCell a, WorldCell b) {
      const int i = Terrain::Index(a), j = Terrain::Index(b);
      if (Blocked(t, i) == Blocked(t, j)) return;
      const int open = Blocked(t, i) ? j : i, shut = Blocked(t, i) ? i : j;
      if (t.kind[shut] == kMountain && !t.keep[open] && !opened[open]) {
        t.kind[open] = kMountain;
      } else {
        t.kind[shut] = kLand;
        t.decor[shut] = 0;
        opened[shut] = 1;
      }
      changed = true;
    };
    for (int y = 0; y < kWorldHeight; ++y)
      for (int x = 9; x + 1 < kWorldWidth; x += 10) settle({x, y}, {x + 1, y});
    for (int y = 5; y + 1 < kWorldHeight; y += 6)
      for (int x = 0; x < kWorldWidth; ++x) settle({x, y}, {x, y + 1});
  }
}

bool IsLand(const Terrain& t, int x, int y) {
  if (x < 0 || y < 0 || x >= kWorldWidth || y >= kWorldHeight) return false;
  const auto k = t.kind[y * kWorldWidth + x];
  return k == kLand || k == kMountain;
}

int16_t ShoreTile(const Terrain& t, int x, int y) {
  namespace T = content::tiles;
  const bool n = IsLand(t, x, y - 1), e = IsLand(t, x + 1, y), s = IsLand(t, x, y + 1),
             wst = IsLand(t, x - 1, y);
  const int sides = n + e + s + wst;
  if (sides == 0) {
    if (IsLand(t, x + 1, y - 1)) return T::kCornerNE;
    if (IsLand(t, x + 1, y + 1)) return T::kCornerSE;
    if (IsLand(t, x - 1, y + 1)) return T::kCornerSW;
    if (IsLand(t, x - 1, y - 1)) return T::kCornerNW;
    return t.kind[y * kWorldWidth + x] == kSea ? T::kOcean : T::kLake;
  }
  if (sides == 1) return n ? T::kShoreN : e ? T::kShoreE : s ? T::kShoreS : T::kShoreW;
  if (sides == 2) {
    if (n && s) return T::kChannelEW;
    if (e && wst) return T::kChannelNS;
    if (n && e) return T::kShoreNE;
    if (e && s) return T::kShoreSE;
    if (s && wst) return T::kShoreSW;
    return T::kShoreNW;
  }
  if (!s) return T::kBayOpenS;
  if (!wst) return T::kBayOpenW;
  if (!n) return T::kBayOpenN;
  return T::kBayOpenE;
}

}  // namespace

void FinishWorld(Terrain& t, World& w) {
  // A water cell closed in on all four sides is a puddle, not a lake.
  for (int y = 1; y < kWorldHeight - 1; ++y)
    for (int x = 1; x < kWorldWidth - 1; ++x) {
      const int i = y * kWorldWidth + x;
      if (t.kind[i] == kInlandWater && IsLand(t, x, y - 1) && IsLand(t, x + 1, y) &&
          IsLand(t, x, y + 1) && IsLand(t, x - 1, y))
        t.kind[i] = kLand;
    }
  MatchSectorEdges(t);
  for (int y = 0; y < kWorldHeight; ++y) {
    for (int x = 0; x < kWorldWidth; ++x) {
      const int i = y * kWorldWidth + x;
      int16_t code = 0;
      if (t.entrance[i] != 0) {
        code = t.entrance[i];
      } else {
        switch (t.kind[i]) {
          case kLand:
            code = t.decor[i] != 0 ? t.decor[i] : t.ground[i];
            break;
          case kMountain:
            code = t.ground[i] == 3 || t.ground[i] == 9 ? content::tiles::kSnowMountain
                                                        : content::tiles::kGrassMountain;
            break;
          default:
            code = ShoreTile(t, x, y);
        }
      }
      w.codes[i] = code;
    }
  }
}

}  // namespace world_build

}  // namespace content
