#include <algorithm>
#include <cmath>

#include "content/tables/world_build.h"

namespace content::world_build {

namespace {

uint32_t HashPoint(int x, int y, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^
               static_cast<uint32_t>(y) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

float Lattice(int x, int y, uint32_t seed) {
  return static_cast<float>(HashPoint(x, y, seed) & 0xFFFFFF) / 16777216.0f;
}

struct Blob {
  float cx, cy, rx, ry;
};

// The land masses: the continent, the eastern isle, the desert isle and the southern isle. Each
// is a union of ellipses whose edge the noise frays into a coast.
struct LandMass {
  std::vector<Blob> blobs;
};

const std::vector<LandMass>& LandMasses() {
  static const std::vector<LandMass> masses = {
      {{{62, 13, 20, 7},
        {44, 26, 36, 15},
        {26, 46, 20, 20},
        {55, 46, 38, 16},
        {82, 34, 18, 16},
        {48, 74, 42, 11},
        {22, 70, 14, 10},
        {86, 68, 12, 12}}},
      {{{120, 27, 12, 17}}},
      {{{117, 75, 12, 16}}},
      {{{42, 94, 22, 4.6f}}},
  };
  return masses;
}

float MassScore(const LandMass& m, int x, int y) {
  float best = -10.0f;
  for (const auto& b : m.blobs) {
    const float dx = (static_cast<float>(x) - b.cx) / b.rx;
    const float dy = (static_cast<float>(y) - b.cy) / b.ry;
    best = std::max(best, 1.0f - (dx * dx + dy * dy));
  }
  return best;
}

float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  const float vx = bx - ax, vy = by - ay;
  const float len = vx * vx + vy * vy;
  float t = len > 0 ? ((px - ax) * vx + (py - ay) * vy) / len : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  const float dx = px - (ax + t * vx), dy = py - (ay + t * vy);
  return std::sqrt(dx * dx + dy * dy);
}

struct Ridge {
  std::vector<WorldCell> points;
  float width;
};

const std::vector<Ridge>& Ridges() {
  static const std::vector<Ridge> ridges = {
      // The great range between the green middle lands and the southern desert.
      {{{2, 66}, {22, 63}, {44, 66}, {64, 63}, {84, 66}, {104, 64}}, 1.7f},
      // The northern crags west of the Zodiac Cave.
      {{{36, 14}, {42, 21}, {40, 29}}, 1.1f},
      // The fells of the eastern isle and the desert isle.
      {{{116, 16}, {122, 31}}, 1.1f},
      {{{109, 66}, {125, 71}}, 1.1f},
      // Hills east of the middle lands.
      {{{84, 40}, {92, 48}}, 1.0f},
  };
  return ridges;
}

const std::vector<std::vector<WorldCell>>& Rivers() {
  static const std::vector<std::vector<WorldCell>> rivers = {
      {{70, 19}, {74, 28}, {86, 33}, {104, 37}},
      {{31, 38}, {22, 47}, {2, 52}},
      {{60, 69}, {66, 77}, {76, 84}, {84, 97}},
      {{54, 62}, {52, 52}, {58, 44}},
  };
  return rivers;
}

// Rivers are drawn as 4-connected lines two cells wide and then closed up, the notches of their
// bends filled, so that the walker meets no diagonal gap in them and every cell of a bend has a
// shore of its own.
void DrawRiver(Terrain& t, const std::vector<WorldCell>& points) {
  std::vector<uint8_t> river(Terrain::kCells, 0);
  auto mark = [&](int x, int y) {
    if (Terrain::Inside({x, y})) river[Terrain::Index({x, y})] = 1;
  };
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    WorldCell a = points[i];
    const WorldCell b = points[i + 1];
    const int dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    int err = dx - dy;
    while (true) {
      for (int k = 0; k < 4; ++k) mark(a.x + k % 2, a.y + k / 2);
      if (a == b) break;
      const int e2 = 2 * err;
      if (e2 > -dy) {
        err -= dy;
        a.x += sx;
      } else {
        err += dx;
        a.y += sy;
      }
    }
  }
  // A closing: every cell within a step of the river, then only those whose whole square of
  // nine lies within that.
  auto grow = [&](const std::vector<uint8_t>& in, bool all) {
    std::vector<uint8_t> out(Terrain::kCells, 0);
    for (int y = 1; y < kWorldHeight - 1; ++y)
      for (int x = 1; x < kWorldWidth - 1; ++x) {
        int count = 0;
        for (int k = 0; k < 9; ++k) count += in[Terrain::Index({x + k % 3 - 1, y + k / 3 - 1})];
        out[Terrain::Index({x, y})] = all ? count == 9 : count > 0;
      }
    return out;
  };
  river = grow(grow(river, false), true);
  for (int i = 0; i < Terrain::kCells; ++i)
    if (river[i] && t.kind[i] != kSea) t.kind[i] = kInlandWater;
}

// Snow in the north, the green middle lands, the desert in the south. The line between two
// grounds wanders at two scales, so that it follows the lie of the land instead of a row of cells.
float HeatAt(int x, int y) {
  return static_cast<float>(y) + 7.0f * (Fractal(x / 9.0f, y / 9.0f, 77) - 0.5f) +
         2.5f * (Noise(x / 2.5f, y / 2.5f, 79) - 0.5f);
}

}  // namespace

float Noise(float x, float y, uint32_t seed) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - x0, fy = y - y0;
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float a = Lattice(x0, y0, seed), b = Lattice(x0 + 1, y0, seed);
  const float c = Lattice(x0, y0 + 1, seed), d = Lattice(x0 + 1, y0 + 1, seed);
  return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

float Fractal(float x, float y, uint32_t seed) {
  return 0.55f * Noise(x, y, seed) + 0.3f * Noise(x * 2, y * 2, seed + 1) +
         0.15f * Noise(x * 4, y * 4, seed + 2);
}

Terrain MakeTerrain() {
  Terrain t;
  const auto& masses = LandMasses();
  // Land: a cell belongs to the mass that claims it most, and only when every other mass is far
  // off, so that a strait of open sea always parts the isles from the continent.
  for (int y = 0; y < kWorldHeight; ++y) {
    for (int x = 0; x < kWorldWidth; ++x) {
      const float fray = 0.42f * (Fractal(x / 7.0f, y / 7.0f, 11) - 0.5f);
      float best = -10, second = -10;
      for (const auto& m : masses) {
        const float s = MassScore(m, x, y) + fray;
        if (s > best) {
          second = best;
          best = s;
        } else if (s > second) {
          second = s;
        }
      }
      const bool rim = y <= 6 || y >= 99 || x <= 2 || x >= 137;
      if (!rim && best > 0 && second < -0.45f) t.kind[y * kWorldWidth + x] = kLand;
    }
  }
  // The hero's castle stands on the north coast, with the open sea right above it.
  for (int y = 7; y <= 12; ++y)
    for (int x = 57; x <= 69; ++x) t.kind[y * kWorldWidth + x] = kLand;

  // Smooth the coast: no single cells of land in the sea, no pinholes of water in the land.
  for (int pass = 0; pass < 2; ++pass) {
    auto copy = t.kind;
    for (int y = 1; y < kWorldHeight - 1; ++y) {
      for (int x = 1; x < kWorldWidth - 1; ++x) {
        int land = 0;
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
          land += copy[(y + dy) * kWorldWidth + x + dx] != kSea;
        auto& k = t.kind[y * kWorldWidth + x];
        if (k == kLand && land <= 1) k = kSea;
        if (k == kSea && land >= 3 && y > 6 && y < 99 && x > 2 && x < 137) k = kLand;
      }
    }
  }

  for (int y = 0; y < kWorldHeight; ++y)
    for (int x = 0; x < kWorldWidth; ++x) t.heat[y * kWorldWidth + x] = HeatAt(x, y);

  // Mountains.
  for (const auto& r : Ridges()) {
    for (int y = 0; y < kWorldHeight; ++y) {
      for (int x = 0; x < kWorldWidth; ++x) {
        auto& k = t.kind[y * kWorldWidth + x];
        if (k != kLand) continue;
        float d = 100;
        for (size_t i = 0; i + 1 < r.points.size(); ++i)
          d = std::min(d, SegmentDistance(x, y, r.points[i].x, r.points[i].y, r.points[i + 1].x,
                                          r.points[i + 1].y));
        const float width = r.width + 0.9f * Noise(x / 3.0f, y / 3.0f, 31);
        if (d < width) k = kMountain;
      }
    }
  }
  // Scattered hills, in the meadows and the snowfields only: the mountains carry no ground for
  // the sand or the bands between the grounds.
  for (int y = 0; y < kWorldHeight; ++y)
    for (int x = 0; x < kWorldWidth; ++x) {
      const int i = y * kWorldWidth + x;
      const Ground g = ClimateGround(t.heat[i]);
      const bool ground = g == Ground::Grass || g == Ground::Snow;
      if (t.kind[i] == kLand && ground && Fractal(x / 4.0f, y / 4.0f, 41) > 0.74f)
        t.kind[i] = kMountain;
    }

  for (const auto& r : Rivers()) DrawRiver(t, r);

  return t;
}

}  // namespace content::world_build
