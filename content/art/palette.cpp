#include "content/art/palette.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace content::art {

uint8_t Ramp::operator[](int level) const {
  if (entries_.empty()) return 0;
  return entries_[std::clamp(level, 0, Size() - 1)];
}

uint8_t Ramp::At(float t) const {
  return (*this)[static_cast<int>(std::lround(std::clamp(t, 0.0f, 1.0f) * (Size() - 1)))];
}

namespace {

struct Key {
  float t;
  Rgb rgb;
};

// The colour at t of a gradient through key colours (t ascending).
Rgb Gradient(const std::vector<Key>& keys, float t) {
  if (t <= keys.front().t) return keys.front().rgb;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].t) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      float u = (t - a.t) / (b.t - a.t);
      auto mix = [u](uint8_t p, uint8_t q) {
        return static_cast<uint8_t>(std::lround(p + (q - p) * u));
      };
      return {mix(a.rgb.r, b.rgb.r), mix(a.rgb.g, b.rgb.g), mix(a.rgb.b, b.rgb.b)};
    }
  }
  return keys.back().rgb;
}

// The entries c, c - 3, ... of a text ramp of n rows, modulo 256.
std::vector<uint8_t> TextRamp(int top, int rows) {
  std::vector<uint8_t> entries;
  for (int j = 0; j < rows; ++j) entries.push_back(static_cast<uint8_t>((top - 3 * j + 256) % 256));
  return entries;
}

class Builder {
 public:
  Builder() { taken_.fill(false); }

  void Fix(uint8_t index, Rgb rgb) {
    palette_.rgb[index] = rgb;
    taken_[index] = true;
  }

  // Paints a text ramp from its top row (t = 0) to its last (t = 1).
  void FixTextRamp(int top, int rows, const std::vector<Key>& keys) {
    std::vector<uint8_t> entries = TextRamp(top, rows);
    for (size_t j = 0; j < entries.size(); ++j)
      Fix(entries[j], Gradient(keys, rows == 1 ? 0.0f : static_cast<float>(j) / (rows - 1)));
  }

  // Takes the next free entries for an art ramp, dark to light.
  Ramp Allocate(int count, const std::vector<Key>& keys) {
    std::vector<uint8_t> entries;
    for (int i = 0; i < count; ++i) {
      while (next_ < 256 && taken_[next_]) ++next_;
      if (next_ >= 256) throw std::logic_error("the game palette has no room for its art ramps");
      entries.push_back(static_cast<uint8_t>(next_));
      Fix(static_cast<uint8_t>(next_),
          Gradient(keys, count == 1 ? 0.0f : static_cast<float>(i) / (count - 1)));
    }
    return Ramp(std::move(entries));
  }

  GamePalette& Result() { return palette_; }

 private:
  GamePalette palette_;
  std::array<bool, 256> taken_;
  int next_ = 2;
};

Ramp Three(Builder& b, int count, Rgb dark, Rgb mid, Rgb light) {
  return b.Allocate(count, {{0.0f, dark}, {0.5f, mid}, {1.0f, light}});
}

}  // namespace

GamePalette BuildGamePalette() {
  using namespace colour;
  Builder b;
  b.Fix(kBlack, {0, 0, 0});
  b.Fix(kNearBlack, {3, 3, 5});

  // Text ramps. The selected entries (30) and the rewards (27) share the entries 30, 27, ..., 6:
  // pale gold at the top of a glyph down to deep amber.
  b.FixTextRamp(
      30, 9,
      {{0.0f, {63, 63, 44}}, {0.4f, {63, 50, 14}}, {0.8f, {52, 30, 2}}, {1.0f, {40, 20, 0}}});
  // Headers (29) and the health word "BD" (20) share 29, 26, ..., 2 and 255: fire turning red.
  b.FixTextRamp(29, 11,
                {{0.0f, {63, 62, 48}},
                 {0.2f, {63, 44, 18}},
                 {0.3f, {63, 28, 14}},
                 {0.7f, {50, 10, 8}},
                 {1.0f, {34, 2, 2}}});
  // The frame rings 38..47 grow from dark bronze to bright gold; "AV" (50) runs through them.
  b.FixTextRamp(
      50, 7,
      {{0.0f, {63, 63, 34}}, {0.2f, {63, 54, 24}}, {0.6f, {40, 26, 6}}, {1.0f, {18, 10, 2}}});
  for (int ring = 0; ring < 10; ++ring) {
    float t = ring / 9.0f;
    b.Fix(static_cast<uint8_t>(kFrameFirst + ring),
          Gradient({{0.0f, {22, 12, 2}}, {0.6f, {50, 36, 10}}, {1.0f, {63, 56, 26}}}, t));
  }
  // Below the darkest ring the "AV" rows keep falling.
  b.Fix(35, {16, 8, 2});
  b.Fix(32, {12, 6, 1});
  // "GD" (90) and "EX" (81) share 90, 87, ..., 60: fresh greens.
  b.FixTextRamp(90, 11, {{0.0f, {50, 63, 36}}, {0.5f, {16, 52, 12}}, {1.0f, {4, 26, 4}}});
  // Messages and cursor boxes: white to cool grey.
  b.FixTextRamp(150, 8, {{0.0f, {63, 63, 63}}, {0.5f, {52, 56, 60}}, {1.0f, {36, 42, 52}}});
  // Unselected entries and "DD": a dimmer slate.
  b.FixTextRamp(190, 8, {{0.0f, {46, 48, 58}}, {1.0f, {24, 26, 38}}});
  // Page indicator and map labels: rose to magenta, clear on every ground of the overview.
  b.FixTextRamp(140, 8, {{0.0f, {63, 52, 63}}, {1.0f, {46, 12, 46}}});

  b.Fix(kPanel, {63, 54, 22});
  b.Fix(kSectorFrame, {63, 63, 63});
  b.Fix(kEnemyBox, {63, 63, 40});

  // Overview map colours.
  b.Fix(kMapGrass, {14, 42, 10});
  b.Fix(kMapForest, {6, 28, 8});
  b.Fix(kMapDesert, {56, 46, 24});
  b.Fix(kMapSnow, {58, 60, 63});
  b.Fix(kMapMountain, {36, 28, 20});
  b.Fix(kMapOcean, {4, 10, 34});
  b.Fix(57, {6, 14, 40});
  b.Fix(kMapWater, {14, 30, 54});
  b.Fix(kMapTown, {63, 14, 14});
  b.Fix(kMapManor, {63, 63, 0});
  b.Fix(kMapZorvCastle, {63, 32, 63});
  b.Fix(kMapDungeon, {44, 4, 44});
  b.Fix(kMapCave, {48, 26, 63});
  b.Fix(kMapTower, {60, 60, 60});

  GamePalette& p = b.Result();
  ArtRamps& a = p.art;
  a.ink = b.Allocate(1, {{0.0f, {2, 2, 4}}})[0];
  a.grass = Three(b, 8, {4, 18, 4}, {14, 38, 8}, {36, 56, 18});
  a.leaf = Three(b, 7, {2, 10, 6}, {8, 28, 10}, {26, 46, 14});
  a.sand = Three(b, 8, {30, 22, 10}, {52, 42, 22}, {63, 58, 40});
  a.snow = Three(b, 8, {22, 28, 42}, {44, 50, 60}, {63, 63, 63});
  a.water = Three(b, 8, {2, 6, 24}, {10, 26, 50}, {42, 58, 63});
  a.stone = Three(b, 8, {10, 10, 12}, {30, 30, 33}, {57, 57, 59});
  a.wood = Three(b, 8, {12, 6, 2}, {32, 18, 8}, {54, 40, 22});
  a.skin = Three(b, 6, {28, 14, 8}, {50, 34, 24}, {63, 50, 40});
  a.red = Three(b, 7, {16, 2, 2}, {46, 8, 6}, {63, 38, 30});
  a.blue = Three(b, 7, {2, 4, 18}, {10, 20, 48}, {38, 50, 63});
  a.purple = Three(b, 7, {10, 2, 16}, {34, 12, 46}, {56, 42, 63});
  a.gold = Three(b, 7, {24, 14, 0}, {56, 42, 6}, {63, 63, 36});
  a.steel = Three(b, 7, {10, 12, 16}, {32, 36, 42}, {60, 62, 63});
  a.rock = Three(b, 8, {8, 6, 6}, {28, 23, 18}, {48, 44, 38});
  a.roof = Three(b, 6, {20, 4, 2}, {44, 16, 8}, {62, 38, 24});
  a.fire = Three(b, 7, {26, 2, 0}, {62, 26, 0}, {63, 62, 32});
  a.ice = Three(b, 6, {6, 20, 32}, {24, 48, 60}, {56, 63, 63});
  a.lime = Three(b, 6, {4, 14, 0}, {24, 46, 4}, {46, 63, 26});
  a.leather = Three(b, 6, {18, 10, 4}, {38, 26, 12}, {56, 44, 28});
  a.night = Three(b, 8, {0, 0, 6}, {4, 6, 22}, {22, 26, 46});
  a.pink = Three(b, 5, {30, 8, 20}, {52, 26, 40}, {63, 48, 56});
  a.bone = Three(b, 5, {26, 24, 18}, {46, 44, 36}, {62, 62, 56});
  a.teal = Three(b, 5, {2, 14, 14}, {10, 36, 34}, {36, 60, 56});
  a.dark = Three(b, 5, {4, 4, 6}, {10, 10, 14}, {22, 22, 28});
  // Dry grass and straw: the olive between the meadow's green and the sand, for the dirt and the
  // winter grass under the snow.
  a.straw = Three(b, 5, {20, 18, 6}, {36, 33, 13}, {52, 48, 26});
  return p;
}

PaletteData BuildTreasurePalette(const GamePalette& game) {
  PaletteData warm = game.rgb;
  for (Rgb& c : warm) {
    c.r = static_cast<uint8_t>(std::min(63, c.r * 21 / 20 + 3));
    c.g = static_cast<uint8_t>(std::min(63, c.g + 1));
    c.b = static_cast<uint8_t>(c.b * 4 / 5);
  }
  warm[colour::kBlack] = {0, 0, 0};
  warm[colour::kNearBlack] = {4, 3, 2};
  for (int j = 0; j < 8; ++j) {
    float t = j / 7.0f;
    warm[colour::kReward - 3 * j] =
        Gradient({{0.0f, {63, 63, 46}}, {0.5f, {63, 50, 12}}, {1.0f, {54, 30, 0}}}, t);
  }
  return warm;
}

}  // namespace content::art
