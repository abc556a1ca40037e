// Checks of every palette and picture of the generated game folder.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/art/overview_map.h"
#include "game_art_files.h"

namespace {

using art_test::Image;
using art_test::ReadGameFile;
using art_test::ReadImage;

const std::filesystem::path kGame = ZORV_GAME_DIR;

// Size in pixels, and one byte for each pixel, row after row. The pixels stay empty when the
// content is shorter than the size calls for.
struct Block {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

// Checks the frame of a sprite block and gives its pixels.
Block CheckedBlock(const std::string& name, const std::string& where) {
  std::optional<Image> image = ReadImage(kGame, name);
  EXPECT_TRUE(image) << name << " (named by " << where << ") is missing";
  // EXPECT records a failure but goes on, so the function has to leave here before the empty
  // optional is used.
  if (!image) return {};
  EXPECT_EQ(image->marker, 0xFD) << name;
  EXPECT_LE(image->length, 1932) << name << " does not fit a picture buffer";
  EXPECT_EQ(image->content.size(), static_cast<size_t>(image->length)) << name;
  if (image->content.size() < 4) return {};
  Block b;
  // The content starts with the width in bits and the height in rows, low byte first: 248 / 8
  // gives 31 pixels. A full tile then takes 4 + 31 * 31 = 965 bytes.
  b.width = (image->content[0] | (image->content[1] << 8)) / 8;
  b.height = image->content[2] | (image->content[3] << 8);
  EXPECT_EQ(4 + b.width * b.height, image->length) << name;
  EXPECT_TRUE(b.width >= 1 && b.width <= 31 && b.height >= 1 && b.height <= 31) << name;
  // A size larger than the content leaves the pixels empty instead of copying past the end, while
  // width and height are still returned.
  if (static_cast<int>(image->content.size()) >= 4 + b.width * b.height)
    b.pixels.assign(image->content.begin() + 4, image->content.begin() + 4 + b.width * b.height);
  return b;
}

// Cuts out 768 bytes, 256 colours of three components, from the given offset. A missing or short
// file gives an empty vector, so the size tells whether it worked.
std::vector<uint8_t> PaletteBytes(const std::string& name, size_t at) {
  auto bytes = ReadGameFile(kGame, name);
  if (!bytes || bytes->size() < at + 768) return {};
  return std::vector<uint8_t>(bytes->begin() + at, bytes->begin() + at + 768);
}

float Luminance(const std::vector<uint8_t>& pal, int colour) {
  // Brings the entry into 0..255: -1 % 256 is -1 in C++, and adding 256 before the second
  // remainder makes it 255.
  colour = (colour % 256 + 256) % 256;
  // The weights add up to 1, so components of 0..63 give a result on the same scale, and the
  // limits in the tests below are measured on it.
  return 0.3f * pal[3 * colour] + 0.59f * pal[3 * colour + 1] + 0.11f * pal[3 * colour + 2];
}

TEST(GameArt, EveryNamedPictureIsASpriteBlockOfTheTileSize) {
  art_test::NamedPictures named = art_test::EveryNamedPicture(kGame);
  // Without this floor, a name list that came back short would only make the loops check fewer
  // pictures, and the test would still pass.
  ASSERT_GE(named.tiles.size(), 69u + 50u + 77u);
  for (const art_test::Named& tile : named.tiles) {
    Block b = CheckedBlock(tile.file, tile.where);
    EXPECT_EQ(b.width, 31) << tile.file;
    EXPECT_EQ(b.height, 31) << tile.file;
  }
  for (const auto& [picture, mask] : named.figures) {
    Block b = CheckedBlock(picture.file, picture.where);
    // This one may be smaller than a tile; CheckedBlock still holds it to 1..31 pixels each way.
    if (picture.file != "Select.SPR") {
      EXPECT_EQ(b.width, 31) << picture.file;
      EXPECT_EQ(b.height, 31) << picture.file;
    }
  }
}

TEST(GameArt, MasksAreClearOrSolidAndThePictureIsBlackWhereClear) {
  for (const auto& [picture, maskName] : art_test::EveryNamedPicture(kGame).figures) {
    Block p = CheckedBlock(picture.file, picture.where);
    Block m = CheckedBlock(maskName, picture.file);
    ASSERT_EQ(p.width, m.width) << maskName;
    ASSERT_EQ(p.height, m.height) << maskName;
    int solid = 0, wrong = 0;
    for (size_t i = 0; i < m.pixels.size(); ++i) {
      EXPECT_TRUE(m.pixels[i] == 0 || m.pixels[i] == 255) << maskName << " pixel " << i;
      // In a mask 255 is clear and 0 is opaque, so the picture must hold 0 wherever its mask holds
      // 255. The count of solid pixels therefore goes by mask bytes of 0.
      if (m.pixels[i] == 255 && p.pixels[i] != 0) ++wrong;
      solid += m.pixels[i] == 0;
    }
    EXPECT_EQ(wrong, 0) << picture.file << " shows through its mask";
    // A figure that is all clear or all solid would be drawn as nothing or as a square.
    EXPECT_GT(solid, 20) << picture.file;
    EXPECT_LT(solid, static_cast<int>(m.pixels.size())) << picture.file;
  }
}

// The battle shows which kind of weapon struck by its attack picture alone: no two may share a
// silhouette with a different weapon swapped in. Compared by the opaque pixels of their masks.
TEST(GameArt, EachAttackPictureHasAShapeOfItsOwn) {
  const std::vector<std::string> stems = {"Hit",      "Miss",     "Axeatt",  "SwdAtt",
                                          "StarAtt",  "StaffAtt", "Clawatt", "MaceAtt",
                                          "LandSAtt", "Arrowatt", "WandAtt"};
  std::vector<std::vector<bool>> solid;
  for (const std::string& stem : stems) {
    Block m = CheckedBlock(stem + ".MSK", "the attack pictures");
    // The comparison below indexes 961 pixels (31 * 31) in each mask, so a block of another size
    // has to end the test here.
    ASSERT_EQ(m.pixels.size(), 961u) << stem;
    std::vector<bool> s;
    for (uint8_t p : m.pixels) s.push_back(p == 0);
    solid.push_back(s);
  }
  for (size_t i = 0; i < stems.size(); ++i)
    for (size_t j = i + 1; j < stems.size(); ++j) {
      // Counts the pixels opaque in at least one of the two masks, and those opaque in exactly
      // one.
      int either = 0, one = 0;
      for (size_t p = 0; p < 961; ++p) {
        either += solid[i][p] || solid[j][p];
        one += solid[i][p] != solid[j][p];
      }
      // More than a third of the joint area must differ: with 300 pixels in either shape, 100
      // differing ones fail and 101 pass. Two empty masks fail as well, since 0 is not greater
      // than 0.
      EXPECT_GT(3 * one, either) << stems[i] << " and " << stems[j] << " are nearly one shape";
    }
}

TEST(GameArt, PalettesHold768ComponentsOfSixBits) {
  struct Case {
    const char* file;
    // Where the palette starts: 0 in a bare palette file, or 64007 behind a full screen, which is
    // 7 header bytes and 320 * 200 pixels.
    size_t at;
  } cases[] = {{"Game.Pal", 0}, {"Treasure.Pal", 0}, {"Logo.Pic", 64007}, {"Presents.LP", 64007}};
  for (const Case& c : cases) {
    if (c.at == 0) {
      EXPECT_EQ(ReadGameFile(kGame, c.file)->size(), 768u) << c.file;
    }
    std::vector<uint8_t> pal = PaletteBytes(c.file, c.at);
    ASSERT_EQ(pal.size(), 768u) << c.file;
    for (uint8_t v : pal) EXPECT_LE(v, 63) << c.file;
    EXPECT_EQ(pal[0] + pal[1] + pal[2], 0) << c.file << ": colour 0 must stay black for shadows";
  }
}

TEST(GameArt, FullScreensHaveTheirExactLengthsAndNameTheFrameBuffer) {
  for (const char* name : {"Title.Bkg", "Treasure.Pic", "MAP.BKG", "Logo.Pic", "Presents.LP"}) {
    std::optional<Image> image = ReadImage(kGame, name);
    ASSERT_TRUE(image) << name;
    bool ownPalette = std::string(name) == "Logo.Pic" || std::string(name) == "Presents.LP";
    // A screen with its own palette is 768 bytes longer, 64007 + 768 = 64775, yet its length field
    // below still counts only the 64000 pixels.
    EXPECT_EQ(image->content.size() + 7, ownPalette ? 64775u : 64007u) << name;
    EXPECT_EQ(image->segment, 0xA000) << name;
    EXPECT_EQ(image->offset, 0) << name;
    EXPECT_EQ(image->length, 64000) << name;
  }
}

// Text is drawn with glyph row j in colour c - 3j: each ramp must run one way, top to bottom, and
// stand out from the panel tile behind it.
TEST(GameArt, TextRampsAreCleanGradientsThatReadOnThePanels) {
  std::vector<uint8_t> pal = PaletteBytes("Game.Pal", 0);
  ASSERT_EQ(pal.size(), 768u);
  Block panel = CheckedBlock("Title.SPR", "the panels");
  float panelLight = 0;
  // The brightest pixel of the panel is the one to beat, so text that passes stands out from the
  // whole tile and not just from its average.
  for (uint8_t p : panel.pixels) panelLight = std::max(panelLight, Luminance(pal, p));
  for (int top : {30, 29, 150, 190, 140, 20, 50, 81, 90}) {
    float previous = Luminance(pal, top);
    for (int j = 1; j < 7; ++j) {  // the last glyph row of the font is blank
      // For the ramp at 30 this walks entries 27, 24, 21, 18, 15 and 12; none may be more than 0.5
      // brighter than the one before.
      float l = Luminance(pal, top - 3 * j);
      EXPECT_LE(l, previous + 0.5f) << "ramp " << top << " row " << j;
      previous = l;
    }
    // Measured at glyph row 3, near the middle of the letter, because the rows get darker towards
    // the foot.
    EXPECT_GT(Luminance(pal, top - 9), panelLight + 8) << "ramp " << top << " is lost on the panel";
  }
  std::vector<uint8_t> treasure = PaletteBytes("Treasure.Pal", 0);
  for (int j = 1; j < 7; ++j)
    EXPECT_LE(Luminance(treasure, 27 - 3 * j), Luminance(treasure, 27 - 3 * (j - 1)) + 0.5f);
}

// The title menu is written at (18, 150..187) and the rewards at (100, 25..63): both on dark.
TEST(GameArt, MenuAndRewardAreasAreDark) {
  struct Case {
    const char* screen;
    const char* palette;
    int x0, y0, x1, y1;
  } cases[] = {{"Title.Bkg", "Game.Pal", 18, 150, 110, 187},
               {"Treasure.Pic", "Treasure.Pal", 100, 25, 252, 63},
               {"MAP.BKG", "Game.Pal", 18, 120, 114, 177},
               {"MAP.BKG", "Game.Pal", 151, 12, 310, 179}};
  for (const Case& c : cases) {
    std::vector<uint8_t> pal = PaletteBytes(c.palette, 0);
    std::optional<Image> image = ReadImage(kGame, c.screen);
    ASSERT_TRUE(image);
    // Both corners belong to the area. Pixels lie row by row, 320 to a row, so (18, 150) is at 150
    // * 320 + 18 = 48018.
    for (int y = c.y0; y <= c.y1; ++y)
      for (int x = c.x0; x <= c.x1; ++x)
        ASSERT_LT(Luminance(pal, image->content[y * 320 + x]), 12.0f)
            << c.screen << " at " << x << "," << y;
  }
}

TEST(GameArt, OverviewMapShowsEveryWorldCellInItsColourWithTheMarkersOnlyAtPlaces) {
  content::art::WorldCodes world = content::art::ReadWorldMaps(kGame);
  std::optional<Image> image = ReadImage(kGame, "MAP.BKG");
  ASSERT_TRUE(image);
  auto pixel = [&](int x, int y) { return image->content[y * 320 + x]; };
  int towns = 0, manors = 0;
  for (int s = 1; s <= 238; ++s) {
    // Sectors count from 1 and lie 14 to a row, each 10 pixels wide and 6 high, one pixel a cell.
    // Sector 16 is second in the second row, so its corner is (20, 16).
    int x0 = 10 + 10 * ((s - 1) % 14), y0 = 10 + 6 * ((s - 1) / 14);
    for (int cell = 0; cell < 60; ++cell) {
      int16_t code = world[s - 1][cell];
      int x = x0 + cell % 10, y = y0 + cell / 10;
      uint8_t colour = pixel(x, y);
      EXPECT_EQ(colour, content::art::OverviewColour(code)) << "sector " << s << " cell " << cell;
      // Cells beyond these limits are still checked for their colour above, but not for markers,
      // and they do not enter the two totals. The map reaches x = 149 and y = 111, so this leaves
      // out nine columns and one row.
      if (x > 140 || y > 110) continue;
      bool town = code >= 35 && code <= 43, manor = (code >= 44 && code <= 52) || code == 69;
      // Comparing the two conditions checks both ways: a town must have a marker colour, and a
      // marker colour must not appear on anything else.
      EXPECT_EQ(colour == 115 || colour == 255, town) << "sector " << s << " cell " << cell;
      EXPECT_EQ(colour == 100 || colour == 220, manor) << "sector " << s << " cell " << cell;
      EXPECT_NE(colour, 0) << "the physical map would label sector " << s << " cell " << cell;
      towns += town;
      manors += manor;
    }
  }
  // The exact totals catch a world whose places are lost or doubled, which the comparison cell by
  // cell would accept as long as the colours agree.
  EXPECT_EQ(towns, 11);
  EXPECT_EQ(manors, 17);
  // The named colours must look like what they mark.
  std::vector<uint8_t> pal = PaletteBytes("Game.Pal", 0);
  auto rgb = [&](int c) { return std::array<int, 3>{pal[3 * c], pal[3 * c + 1], pal[3 * c + 2]}; };
  // The green component must lead the red by more than 10 of its 63 steps; blue is not compared
  // here.
  for (int green : {65, 66, 67}) EXPECT_GT(rgb(green)[1], rgb(green)[0] + 10) << green;
  for (int blue : {56, 59}) EXPECT_GT(rgb(blue)[2], rgb(blue)[0] + 20) << blue;
  EXPECT_GT(Luminance(pal, 28), 55.0f);  // snow
}

}  // namespace
