// The art generator's pieces on small fixtures: the byte forms, the one-spelling rule, the seams
// between tiles, the palette's layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "content/art/art_set.h"
#include "content/art/ground_tiles.h"
#include "content/art/image_files.h"
#include "content/art/palette.h"
#include "content/art/water_tiles.h"
#include "content/art/world_tiles.h"
#include "content/tables/world_tile_looks.h"
#include "tests/support/temp_game_folder.h"

namespace {

using namespace content::art;
namespace art = content::art;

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

// Whether a shore pixel belongs to the bank (sand or snow), as far as meeting the next tile goes.
bool IsBank(const ArtRamps& a, int16_t colour) {
  for (const Ramp* r : {&a.sand, &a.snow})
    for (int i = 0; i < r->Size(); ++i)
      if ((*r)[i] == colour) return true;
  return false;
}

// Every pair of water tiles that a map can set side by side, over every land round the pair:
// the bank of the one runs on into the other across the edge they share.
TEST(ArtPieces, WaterTilesMeetEveryNeighbourTheMapsCanGiveThemAlongTheBank) {
  using content::tiles::LandMask;
  using content::tiles::WaterCode;
  GamePalette palette = BuildGamePalette();
  const ArtRamps& a = palette.art;
  std::map<int16_t, Canvas> tiles;
  auto tile = [&](int16_t code) -> const Canvas& {
    if (!tiles.count(code)) {
      const auto look = content::tiles::LookOf(code);
      tiles.emplace(
          code, WaterTile(a, look.land,
                          look.ground == content::tiles::Ground::Snow ? Bank::Snow : Bank::Sand));
    }
    return tiles.at(code);
  };
  int pairs = 0;
  for (bool across : {true, false})
    for (int land = 0; land < 1 << 10; ++land) {
      // The ten cells round two water cells p and q, q right of p (or below it when not across),
      // in the frame of the horizontal pair: rows above and below, the ends left and right.
      auto at = [&](int bit) { return (land >> bit & 1) != 0; };
      const bool aboveP = at(0), aboveQ = at(1), belowP = at(2), belowQ = at(3), leftP = at(4),
                 rightQ = at(5), ulP = at(6), urQ = at(7), dlP = at(8), drQ = at(9);
      uint8_t mp, mq;
      if (across) {
        mp = LandMask(aboveP, false, belowP, leftP, aboveQ, belowQ, dlP, ulP);
        mq = LandMask(aboveQ, rightQ, belowQ, false, urQ, drQ, belowP, aboveP);
      } else {
        // The same ten cells turned a quarter: p above q.
        mp = LandMask(leftP, aboveP, false, belowP, ulP, aboveQ, belowQ, dlP);
        mq = LandMask(false, aboveQ, rightQ, belowQ, aboveP, urQ, drQ, belowP);
      }
      for (auto bank : {content::tiles::Ground::Sand, content::tiles::Ground::Snow}) {
        const int16_t p = WaterCode(bank, mp), q = WaterCode(bank, mq);
        if (p == 0 || q == 0) continue;
        ++pairs;
        for (int i = 0; i < 31; ++i) {
          // The tile right of (below) another covers its last column (row).
          const int16_t covered = across ? tile(p).At(30, i) : tile(p).At(i, 30);
          const int16_t shown = across ? tile(q).At(0, i) : tile(q).At(i, 0);
          EXPECT_EQ(IsBank(a, covered), IsBank(a, shown))
              << "codes " << p << " and " << q << (across ? " side by side" : " one over the other")
              << " at " << i;
        }
      }
    }
  EXPECT_GT(pairs, 100);
}

// A field of one ground has no seam: the covered column and row equal the first.
TEST(ArtPieces, EveryGroundRepeatsWithTheStepBetweenTiles) {
  GamePalette palette = BuildGamePalette();
  for (Ground g : {Ground::Grass, Ground::Desert, Ground::Snow, Ground::Dirt, Ground::SnowGrass,
                   Ground::Paving, Ground::Floor}) {
    const Canvas c = GroundTile(palette.art, g);
    for (int i = 0; i < 31; ++i) {
      EXPECT_EQ(c.At(30, i), c.At(0, i)) << static_cast<int>(g) << " row " << i;
      EXPECT_EQ(c.At(i, 30), c.At(i, 0)) << static_cast<int>(g) << " column " << i;
    }
  }
}

// A tile is its ground with something drawn on it: at its edges it shows that ground, and never
// another one (which would stand it on a square of that ground in the maps), but for the road
// that comes in at the foot of an entrance from the cell below.
TEST(ArtPieces, EveryWorldTileShowsOnlyItsOwnGroundAtItsEdges) {
  using content::tiles::Ground;
  GamePalette palette = BuildGamePalette();
  const ArtRamps& a = palette.art;
  const std::map<Ground, art::Ground> grounds = {{Ground::Grass, art::Ground::Grass},
                                                 {Ground::Sand, art::Ground::Desert},
                                                 {Ground::Snow, art::Ground::Snow},
                                                 {Ground::Dirt, art::Ground::Dirt},
                                                 {Ground::SnowGrass, art::Ground::SnowGrass}};
  std::map<Ground, Canvas> drawn;
  for (const auto& [g, d] : grounds) drawn.emplace(g, GroundTile(a, d));
  ArtSet art;
  AddWorldTiles(art, a);
  const auto& names = WorldTileNames();
  testing_support::TempGameFolder folder;
  const std::filesystem::path& dir = folder.Path();
  art.WriteTo(dir);
  for (int16_t code = 1; code <= 69; ++code) {
    const auto look = content::tiles::LookOf(code);
    if (look.water) continue;
    std::ifstream in(dir / names[code - 1], std::ios::binary);
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const art::Ground road = RoadOf(grounds.at(look.ground));
    int own = 0, other = 0, edge = 0;
    for (int i = 0; i < 30; ++i)
      for (auto [x, y] : {std::pair{i, 0}, {0, i}, {29, i}, {i, 29}}) {
        const int16_t c = bytes[11 + y * 31 + x];
        ++edge;
        if (c == drawn.at(look.ground).At(x, y)) {
          ++own;
          continue;
        }
        for (const auto& [g, tile] : drawn)
          if (c == tile.At(x, y) && !(y == 29 && grounds.at(g) == road)) {
            ++other;
            break;
          }
      }
    EXPECT_LE(other, edge / 40) << names[code - 1] << " shows another ground at its edges";
    if (!look.standing) {
      EXPECT_EQ(own, edge) << names[code - 1];
    }
  }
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
       {&a.grass,   &a.leaf,   &a.sand, &a.snow,  &a.water, &a.stone, &a.wood, &a.skin, &a.red,
        &a.blue,    &a.purple, &a.gold, &a.steel, &a.rock,  &a.roof,  &a.fire, &a.ice,  &a.lime,
        &a.leather, &a.night,  &a.pink, &a.bone,  &a.teal,  &a.dark,  &a.straw})
    for (int i = 0; i < r->Size(); ++i) {
      EXPECT_FALSE(fixed.count((*r)[i])) << "entry " << int((*r)[i]);
      EXPECT_TRUE(seen.insert((*r)[i]).second) << "entry " << int((*r)[i]) << " in two ramps";
    }
}

}  // namespace
