// The last steps of the world: facing sector edges made to agree, the grounds and the waters
// settled, the forests planted and the layers turned into TileCodes.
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
  world_build::SettleMountains(t);
  world_build::PlacePlaces(t, w);
  world_build::FinishWorld(t, w);
  return w;
}

namespace world_build {

namespace {

namespace T = content::tiles;

bool Blocked(const Terrain& t, int i) {
  return t.kind[i] != kLand;
}

// The walker crosses from one sector into the next without looking at the cell it arrives on,
// so every pair of facing border cells must be both walkable or both blocked. A mountain spreads
// onto open ground beside it and a river floods it, so that ranges and rivers run on across the
// border; where that ground is a road or a place's, the mountain or the river gives way, and the
// sea always does, so that no coast follows a border for long.
void MatchSectorEdges(Terrain& t) {
  std::vector<uint8_t> opened(Terrain::kCells, 0);
  bool changed = true;
  while (changed) {
    changed = false;
    auto settle = [&](WorldCell a, WorldCell b) {
      const int i = Terrain::Index(a), j = Terrain::Index(b);
      if (Blocked(t, i) == Blocked(t, j)) return;
      const int open = Blocked(t, i) ? j : i, shut = Blocked(t, i) ? i : j;
      if (t.kind[shut] != kSea && !t.keep[open] && !t.road[open] && !opened[open]) {
        t.kind[open] = t.kind[shut];
      } else {
        t.kind[shut] = kLand;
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

// The tile of a ground with nothing on it; a road is dirt, and trodden snow-grass in the snow.
int16_t GroundCode(Ground g, bool road) {
  if (road)
    return tiles::Rank(g) <= tiles::Rank(Ground::SnowGrass) ? T::kGrassSnow : T::kGrassDesert;
  switch (g) {
    case Ground::Snow:
      return T::kSnow;
    case Ground::SnowGrass:
      return T::kGrassSnow;
    case Ground::Dirt:
      return T::kGrassDesert;
    case Ground::Sand:
      return T::kDesert;
    default:
      return T::kGrass;
  }
}

// Woods in the grass, firs in the snow and cactus in the sand, where the noise gathers them and
// all the land round a cell is of its own ground: a tree never stands on a square of its ground
// in another, and none crowds a road.
std::vector<int16_t> PlantForests(const Terrain& t) {
  std::vector<int16_t> decor(Terrain::kCells, 0);
  for (int y = 1; y < kWorldHeight - 1; ++y)
    for (int x = 1; x < kWorldWidth - 1; ++x) {
      const int i = Terrain::Index({x, y});
      const Ground g = t.ground[i];
      if (t.kind[i] != kLand || t.keep[i] || t.road[i]) continue;
      if (g != Ground::Grass && g != Ground::Snow && g != Ground::Sand) continue;
      const float f = Fractal(x / 5.0f, y / 5.0f, 53);
      if (f <= (g == Ground::Sand ? 0.66f : 0.6f)) continue;
      bool alike = true;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int n = Terrain::Index({x + dx, y + dy});
          if (t.Wet(x + dx, y + dy)) continue;
          const Ground ng = t.kind[n] == kMountain ? t.mountain[n] : t.ground[n];
          alike = alike && ng == g && !t.road[n] && t.entrance[n] == 0;
        }
      if (alike)
        decor[i] = g == Ground::Snow ? T::kSnowTree : g == Ground::Sand ? T::kCactus : T::kTree;
    }
  return decor;
}

// A cell of plain ground that roads and water have closed in on takes the ground of a neighbour,
// so that no lone tile is left: the most common ground beside it that meets every tile round it.
void MendLoneTiles(World& w) {
  using tiles::LookOf;
  auto look = [&](int x, int y) {
    const bool out = x < 0 || y < 0 || x >= kWorldWidth || y >= kWorldHeight;
    return out ? tiles::WorldTileLook{Ground::None, true} : LookOf(w.At({x, y}));
  };
  for (int y = 0; y < kWorldHeight; ++y)
    for (int x = 0; x < kWorldWidth; ++x) {
      const auto here = look(x, y);
      if (here.water || here.standing) continue;
      int count[6] = {};
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        if (!look(x + dx, y + dy).water) ++count[tiles::Rank(look(x + dx, y + dy).ground)];
      if (count[tiles::Rank(here.ground)] > 0) continue;
      int best = 0;
      for (int r = 1; r <= 5; ++r) {
        if (count[r] <= count[best]) continue;
        const Ground g = static_cast<Ground>(r);
        bool meets = true;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const auto n = look(x + dx, y + dy);
            if (dx == 0 && dy == 0) continue;
            if (n.water && n.ground != Ground::None) meets = meets && tiles::BankMeets(n.ground, g);
            if (!n.water && (dx == 0 || dy == 0)) meets = meets && tiles::GroundsMeet(n.ground, g);
          }
        if (meets) best = r;
      }
      if (best != 0) w.At({x, y}) = GroundCode(static_cast<Ground>(best), false);
    }
}

}  // namespace

void FinishWorld(Terrain& t, World& w) {
  MatchSectorEdges(t);
  SettleMountains(t);
  SettleGrounds(t);
  ShapeWaters(t);
  const std::vector<int16_t> decor = PlantForests(t);
  for (int y = 0; y < kWorldHeight; ++y) {
    for (int x = 0; x < kWorldWidth; ++x) {
      const int i = y * kWorldWidth + x;
      int16_t code = 0;
      if (t.entrance[i] != 0) {
        code = t.entrance[i];
      } else {
        switch (t.kind[i]) {
          case kLand:
            code = decor[i] != 0 ? decor[i] : GroundCode(t.ground[i], t.road[i]);
            break;
          case kMountain:
            code = t.mountain[i] == Ground::Snow ? T::kSnowMountain : T::kGrassMountain;
            break;
          default:
            code = WaterTileCode(t, x, y);
        }
      }
      w.codes[i] = code;
    }
  }
  MendLoneTiles(w);
}

}  // namespace world_build

}  // namespace content
