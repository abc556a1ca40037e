// How the world's tiles meet: each land tile beside grounds its own may meet, whatever stands on
// a ground on that ground, every water tile with its banks facing the land round it and made of
// a ground that land may meet, waters joined along their sides and no puddles.
#include <cstdio>
#include <string>
#include <vector>

#include "content/tables/world_tile_looks.h"
#include "content/validate/world_view.h"

namespace content::validate {

namespace {

using tiles::Ground;
using tiles::LookOf;

const char* NameOf(Ground g) {
  switch (g) {
    case Ground::Snow:
      return "snow";
    case Ground::SnowGrass:
      return "snow-grass";
    case Ground::Grass:
      return "grass";
    case Ground::Dirt:
      return "dirt";
    case Ground::Sand:
      return "sand";
    default:
      return "water";
  }
}

std::string Where(int x, int y) {
  char name[24];
  std::snprintf(name, sizeof name, "WORLD%03d.MAP", (y / 6) * 14 + x / 10);
  return name;
}

std::string Cell(int x, int y) {
  return "cell " + std::to_string((y % 6) * 10 + x % 10);
}

// Outside the world there is only sea.
bool Water(const WorldView& w, int x, int y) {
  return x < 0 || y < 0 || x >= kW || y >= kH || LookOf(static_cast<int16_t>(w.At(x, y))).water;
}

Ground GroundOf(const WorldView& w, int x, int y) {
  return Water(w, x, y) ? Ground::None : LookOf(static_cast<int16_t>(w.At(x, y))).ground;
}

constexpr std::pair<int, int> kSides[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

void CheckLand(Checker& c, const WorldView& w, int x, int y) {
  const auto look = LookOf(static_cast<int16_t>(w.At(x, y)));
  for (auto [dx, dy] : kSides) {
    // Each pair once: the neighbour to the right and the one below.
    if (dx < 0 || dy < 0 || Water(w, x + dx, y + dy)) continue;
    const Ground other = GroundOf(w, x + dx, y + dy);
    if (!tiles::GroundsMeet(look.ground, other))
      c.Fail(Where(x, y), Cell(x, y) + ": " + NameOf(look.ground) + " meets " + NameOf(other) +
                              " beside it without the ground between them");
  }
  int land = 0, same = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      if ((dx == 0 && dy == 0) || Water(w, x + dx, y + dy)) continue;
      ++land;
      same += GroundOf(w, x + dx, y + dy) == look.ground;
    }
  if (look.standing && 2 * same < land)
    c.Fail(Where(x, y), Cell(x, y) + ": stands on a square of " + NameOf(look.ground) +
                            " in another ground: most of the land round it is not its own");
  bool kin = false;
  for (auto [dx, dy] : kSides)
    kin = kin || (!Water(w, x + dx, y + dy) && GroundOf(w, x + dx, y + dy) == look.ground);
  if (!look.standing && land > 0 && !kin)
    c.Fail(Where(x, y), Cell(x, y) + ": a lone tile of " + NameOf(look.ground));
}

void CheckWater(Checker& c, const WorldView& w, int x, int y) {
  const auto look = LookOf(static_cast<int16_t>(w.At(x, y)));
  auto dry = [&](int dx, int dy) { return !Water(w, x + dx, y + dy); };
  const uint8_t land = tiles::LandMask(dry(0, -1), dry(1, 0), dry(0, 1), dry(-1, 0), dry(1, -1),
                                       dry(1, 1), dry(-1, 1), dry(-1, -1));
  if (land != look.land)
    c.Fail(Where(x, y), Cell(x, y) + ": the banks of the water do not face the land round it");
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      if ((dx == 0 && dy == 0) || !dry(dx, dy)) continue;
      const Ground g = GroundOf(w, x + dx, y + dy);
      if (look.ground != Ground::None && !tiles::BankMeets(look.ground, g)) {
        c.Fail(Where(x, y),
               Cell(x, y) + ": a bank of " + NameOf(look.ground) + " runs along " + NameOf(g));
        return;
      }
    }
}

// Every body of water of fewer than four cells, and every 2 x 2 block whose water lies on one
// diagonal only: two waters that touch at a corner, which breaks a river into pools.
void CheckBodies(Checker& c, const WorldView& w) {
  for (int y = 0; y + 1 < kH; ++y)
    for (int x = 0; x + 1 < kW; ++x) {
      const bool a = Water(w, x, y), b = Water(w, x + 1, y), d = Water(w, x, y + 1),
                 e = Water(w, x + 1, y + 1);
      if (a == e && b == d && a != b)
        c.Fail(Where(x, y), Cell(x, y) + ": waters touch only at a corner, not along a side");
    }
  std::vector<uint8_t> seen(kW * kH, 0);
  for (int start = 0; start < kW * kH; ++start) {
    if (seen[start] || !Water(w, start % kW, start / kW)) continue;
    std::vector<int> body{start};
    seen[start] = 1;
    for (size_t k = 0; k < body.size(); ++k)
      for (auto [dx, dy] : kSides) {
        const int x = body[k] % kW + dx, y = body[k] / kW + dy;
        if (x < 0 || y < 0 || x >= kW || y >= kH || seen[y * kW + x] || !Water(w, x, y)) continue;
        seen[y * kW + x] = 1;
        body.push_back(y * kW + x);
      }
    if (body.size() < 4)
      c.Fail(Where(start % kW, start / kW), Cell(start % kW, start / kW) +
                                                ": a pool of water smaller than four tiles (" +
                                                std::to_string(body.size()) + ")");
  }
}

}  // namespace

void CheckWorldTiles(Checker& c, const WorldView& w) {
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      if (w.At(x, y) < 1 || w.At(x, y) > 69) continue;
      if (Water(w, x, y))
        CheckWater(c, w, x, y);
      else
        CheckLand(c, w, x, y);
    }
  CheckBodies(c, w);
}

}  // namespace content::validate
