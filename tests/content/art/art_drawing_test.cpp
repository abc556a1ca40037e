// The art generator's pieces on small fixtures: the byte forms, the one-spelling rule, the seams
// between tiles, the palette's layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "content/art/art_set.h"
#include "content/art/image_files.h"
#include "content/art/palette.h"
#include "content/art/terrain_tiles.h"
#include "content/art/track_tiles.h"
#include "tests/support/temp_game_folder.h"

namespace {

using namespace content::art;

TEST(ArtPieces, SpriteBlockAndMaskCarryWidthInBitsAndClearPixels) {
  Canvas c(2, 3, 7);
  c.Set(1, 0, kClear);
  Bytes picture = SpriteBlockFile(c);
  Bytes mask = MaskFile(c);
  Bytes header{0xFD, 0x4A, 0x1F, 0x00, 0x00, 10, 0, 16, 0, 3, 0};
  EXPECT_EQ(Bytes(picture.begin(), picture.begin() + 11), header);
  EXPECT_EQ(Bytes(picture.begin() + 11, picture.end()), (Bytes{7, 0, 7, 7, 7, 7}));
  EXPECT_EQ(Bytes(mask.begin() + 11, mask.end()), (Bytes{0, 255, 0, 0, 0, 0}));
  Bytes screen = ScreenPictureFile(Canvas(320, 200, 5));
  EXPECT_EQ(screen.size(), 64007u);
  EXPECT_EQ(Bytes(screen.begin(), screen.begin() + 7), (Bytes{0xFD, 0x00, 0xA0, 0, 0, 0x00, 0xFA}));
  PaletteData palette{};
  palette[255] = {1, 2, 3};
  Bytes withPalette = PalettePictureFile(Canvas(320, 200, 5), palette);
  ASSERT_EQ(withPalette.size(), 64775u);
  EXPECT_EQ(withPalette[64007 + 765], 1);
  EXPECT_EQ(withPalette[64774], 3);
  EXPECT_THROW(ScreenPictureFile(Canvas(31, 31)), std::logic_error);
}

TEST(ArtPieces, ArtSetWritesOneFileForEverySpellingOfAName) {
  testing_support::TempGameFolder folder;
  const std::filesystem::path& dir = folder.Path();
  folder.Write("STREE.spr", "old");
  ArtSet art;
  art.Tile("Stree.SPR", Canvas(31, 31, 3));
  art.Tile("STree.SPR", Canvas(31, 31, 3));  // the same picture under the town's spelling
  EXPECT_TRUE(art.Has("stree.spr"));
  EXPECT_THROW(art.Tile("STREE.SPR", Canvas(31, 31, 4)), std::logic_error);
  art.WriteTo(dir);
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names, std::set<std::string>{"Stree.SPR"});
  // A tile never keeps a clear pixel: it is drawn with copy, so clear would show as black holes.
  Canvas holed(31, 31, 3);
  holed.Set(4, 4, kClear);
  ArtSet tiles;
  tiles.Tile("T.SPR", holed);
  tiles.WriteTo(dir);
  std::ifstream in(dir / "T.SPR", std::ios::binary);
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes[11 + 4 * 31 + 4], 0);
}

// What a shore pixel shows, as far as meeting the next tile goes.
enum class Kind { Beach, Foam, Water };

Kind KindOf(const ArtRamps& a, int16_t colour) {
  for (int i = 0; i < a.sand.Size(); ++i)
    if (a.sand[i] == colour) return Kind::Beach;
  return colour == a.snow[7] || colour == a.water[6] ? Kind::Foam : Kind::Water;
}

TEST(ArtPieces, WaterTilesMeetTheirNeighboursAlongTheBeach) {
  GamePalette palette = BuildGamePalette();
  const ArtRamps& a = palette.art;
  // Pairs of water cells side by side (left, right) that the world maps put together: the beach
  // along the north shore runs on from one into the next.
  struct Pair {
    Shore left, right;
  } pairs[] = {
      {{true}, {true}},             // a straight coast
      {{true}, Shore{true, true}},  // coast into a corner
      {{true},
       Shore{false, false, false, false, false, false, false, true}},  // coast into a diagonal
      {Shore{false, false, true}, Shore{false, false, true, false, false, false, false, false}},
  };
  for (const Pair& p : pairs) {
    Canvas left = WaterTile(a, p.left), right = WaterTile(a, p.right);
    // The right tile covers the left one's last column; the two columns must agree.
    for (int y = 0; y < 31; ++y)
      EXPECT_EQ(KindOf(a, left.At(30, y)) == Kind::Beach, KindOf(a, right.At(0, y)) == Kind::Beach)
          << "row " << y;
  }
  // Ground tiles repeat with the 30-pixel step: the covered column and row equal the first.
  for (Ground g : {Ground::Grass, Ground::Desert, Ground::Snow, Ground::Paving, Ground::Floor}) {
    Canvas c = GroundTile(a, g);
    for (int i = 0; i < 31; ++i) {
      EXPECT_EQ(c.At(30, i), c.At(0, i));
      EXPECT_EQ(c.At(i, 30), c.At(i, 0));
    }
  }
}

// The roads and the bands between the regions are one tile each (codes 7 and 9), laid in lines
// through open ground and in blocks. A track tile must run on into the next in both directions,
// be worn across the middle of every side, and leave the corners to the open ground it crosses.
TEST(ArtPieces, TrackTilesRunOnInEveryDirectionAndFadeIntoTheGroundAtTheCorners) {
  GamePalette palette = BuildGamePalette();
  const ArtRamps& a = palette.art;
  auto inRamp = [](const Ramp& r, int16_t colour) {
    for (int i = 0; i < r.Size(); ++i)
      if (r[i] == colour) return true;
    return false;
  };
  const Canvas snow = GroundTile(a, Ground::Snow), desert = GroundTile(a, Ground::Desert);
  struct Case {
    const char* name;
    Canvas tile;
    // Open ground: what the tile shows where the track leaves off.
    std::function<bool(int, int, int16_t)> open;
  } cases[] = {
      {"snow path", GrassSnowTile(a), [&](int x, int y, int16_t c) { return c == snow.At(x, y); }},
      {"desert track", GrassDesertTile(a),
       [&](int x, int y, int16_t c) {
         return c == desert.At(x, y) || inRamp(a.grass, c) || inRamp(a.lime, c);
       }},
  };
  for (const Case& k : cases) {
    for (int i = 0; i < 31; ++i) {
      EXPECT_EQ(k.tile.At(30, i), k.tile.At(0, i)) << k.name << " row " << i;
      EXPECT_EQ(k.tile.At(i, 30), k.tile.At(i, 0)) << k.name << " column " << i;
    }
    auto openShare = [&](int x0, int y0, int x1, int y1) {
      int open = 0, all = 0;
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x, ++all) open += k.open(x, y, k.tile.At(x, y));
      return static_cast<float>(open) / all;
    };
    for (auto [x0, y0] : {std::pair{0, 0}, {27, 0}, {0, 27}, {27, 27}})
      EXPECT_GT(openShare(x0, y0, x0 + 3, y0 + 3), 0.5f) << k.name << " corner " << x0 << "," << y0;
    EXPECT_LT(openShare(0, 11, 1, 19), 0.3f) << k.name << " west side";
    EXPECT_LT(openShare(29, 11, 30, 19), 0.3f) << k.name << " east side";
    EXPECT_LT(openShare(11, 0, 19, 1), 0.3f) << k.name << " north side";
    EXPECT_LT(openShare(11, 29, 19, 30), 0.3f) << k.name << " south side";
    EXPECT_LT(openShare(10, 10, 20, 20), 0.2f) << k.name << " middle";
  }
}

// The maps put the mountain of code 11 on grass and in the desert alike: its ground may show
// neither meadow nor sand dunes, or a range would stand in squares of the other terrain.
TEST(ArtPieces, TheMountainAwayFromTheSnowStandsOnGroundOfNeitherGrassNorDesert) {
  GamePalette palette = BuildGamePalette();
  const ArtRamps& a = palette.art;
  const Canvas mountain = MountainTile(a, false), grass = GroundTile(a, Ground::Grass),
               desert = GroundTile(a, Ground::Desert);
  std::set<int16_t> grassColours, desertColours;
  for (int y = 0; y < 31; ++y)
    for (int x = 0; x < 31; ++x) {
      grassColours.insert(grass.At(x, y));
      desertColours.insert(desert.At(x, y));
    }
  int green = 0, sandy = 0;
  for (int y = 0; y < 31; ++y)
    for (int x = 0; x < 31; ++x) {
      green += grassColours.count(mountain.At(x, y)) > 0;
      sandy += desertColours.count(mountain.At(x, y)) > 0;
    }
  EXPECT_EQ(green, 0);
  EXPECT_LT(sandy, 31 * 31 / 20);
}

TEST(ArtPieces, ArtRampsNeverTakeTheEntriesTheProgramsDrawWith) {
  GamePalette p = BuildGamePalette();
  std::set<int> fixed = {0,  1,  154, 155, 55,  65,  66,  67, 130, 28,
                         16, 56, 57,  59,  115, 100, 220, 10, 180, 200};
  for (int top : {30, 29, 150, 190, 140, 27, 20, 50, 81, 90})
    for (int j = 0; j < 8; ++j) fixed.insert((top - 3 * j + 256) % 256);
  for (int ring = 38; ring <= 47; ++ring) fixed.insert(ring);
  const ArtRamps& a = p.art;
  std::set<int> seen;
  for (const Ramp* r :
       {&a.grass, &a.leaf, &a.sand,    &a.snow,  &a.water, &a.stone, &a.wood, &a.skin,
        &a.red,   &a.blue, &a.purple,  &a.gold,  &a.steel, &a.rock,  &a.roof, &a.fire,
        &a.ice,   &a.lime, &a.leather, &a.night, &a.pink,  &a.bone,  &a.teal, &a.dark})
    for (int i = 0; i < r->Size(); ++i) {
      EXPECT_FALSE(fixed.count((*r)[i])) << "entry " << int((*r)[i]);
      EXPECT_TRUE(seen.insert((*r)[i]).second) << "entry " << int((*r)[i]) << " in two ramps";
    }
}

}  // namespace
